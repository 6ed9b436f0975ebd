#pragma once

#include "catia/sim/sim_object.h"

namespace polozkar::catia::sim {

struct ProductDef;
class SimProducts;

// One occurrence of a product: a handle over its shared definition.
class SimProduct : public SimClass<SimProduct> {
public:
    static constexpr std::string_view kTypeName = "Product";
    static const MemberTable<SimProduct>& members();

    SimProduct(std::shared_ptr<SimContext> context, const ProductDef& def)
        : SimClass(std::move(context)), m_def(&def) {}

private:
    const ProductDef* m_def; // lives in the context's catalog
    Child<SimProducts> m_products;
};

} // namespace polozkar::catia::sim
