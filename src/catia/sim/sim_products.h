#pragma once

#include "catia/sim/sim_collection.h"

#include <unordered_map>

namespace polozkar::catia::sim {

struct ProductDef;
class SimProduct;

// The components of a product occurrence, from 1. Occurrences are made when asked for.
class SimProducts : public SimCollection<SimProducts> {
public:
    static constexpr std::string_view kTypeName = "Products";
    static constexpr std::string_view kItemWhat = "komponenta";
    static const MemberTable<SimProducts>& members();

    SimProducts(std::shared_ptr<SimContext> context, const ProductDef& def)
        : SimCollection(std::move(context)), m_def(&def) {}

    std::size_t size() const;
    Value at(std::size_t i);

private:
    const ProductDef* m_def;                                    // lives in the context's catalog
    std::unordered_map<std::size_t, Child<SimProduct>> m_items; // those asked for, from 0
};

} // namespace polozkar::catia::sim
