#pragma once

#include "catia/sim/sim_object.h"

namespace polozkar::catia::sim {

struct ProductDef;
class SimProducts;

// One occurrence of a product: a handle over its shared definition. It keeps alive what it
// came from (its collection, or the session state for a top product).
class SimProduct : public SimClass<SimProduct>, public std::enable_shared_from_this<SimProduct> {
public:
    static constexpr std::string_view kTypeName = "Product";
    static const MemberTable<SimProduct>& members();

    SimProduct(SimContext& context, const ProductDef& def, std::shared_ptr<const void> origin)
        : SimClass(context), m_def(&def), m_origin(std::move(origin)) {}

private:
    const ProductDef* m_def; // lives in the context's catalog
    std::shared_ptr<const void> m_origin;
    Shared<SimProducts> m_products;
};

} // namespace polozkar::catia::sim
