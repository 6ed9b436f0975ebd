#pragma once

#include "catia/sim/sim_collection.h"

#include <unordered_map>
#include <vector>

namespace polozkar::catia::sim {

struct ProductDef;
class SimProduct;

// The components of a product occurrence, from 1, made when asked for.
class SimProducts : public SimCollection<SimProducts>,
                    public std::enable_shared_from_this<SimProducts> {
public:
    static constexpr std::string_view kTypeName = "Products";
    static constexpr std::string_view kItemWhat = "komponenta";
    static const MemberTable<SimProducts>& members();

    SimProducts(SimContext& context, const ProductDef& def,
                std::shared_ptr<const SimProduct> product)
        : SimCollection(context), m_def(&def), m_product(std::move(product)) {}

    std::size_t size() const;
    std::string_view faultScope() const override;
    Value at(std::size_t i);

private:
    const ProductDef* m_def; // lives in the context's catalog
    std::shared_ptr<const SimProduct> m_product;
    Shared<SimProduct>& slot(std::size_t i);

    // By position from 0: all positions of a usual product, those asked for of a huge one.
    std::vector<Shared<SimProduct>> m_slots;
    std::unordered_map<std::size_t, Shared<SimProduct>> m_sparse;
    std::size_t m_pruneAt = 1024;
};

} // namespace polozkar::catia::sim
