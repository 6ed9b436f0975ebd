#include "catia/sim/product_catalog.h"

#include <algorithm>

namespace polozkar::catia::sim {

void ProductDef::add(ComponentEntry entry) {
    ends.push_back(componentCount() + entry.count);
    entries.push_back(entry);
}

const ProductDef& ProductDef::component(long long position) const {
    // The first entry whose running total reaches the position holds it.
    auto it = std::lower_bound(ends.begin(), ends.end(), position);
    return *entries[static_cast<std::size_t>(it - ends.begin())].def;
}

ProductDef& ProductCatalog::addNamed(const std::string& key) {
    ProductDef& def = m_defs.emplace_back();
    def.partNumber = key;
    def.refName = key;
    m_named.emplace(key, &def);
    m_namedOrder.push_back(&def);
    return def;
}

ProductDef* ProductCatalog::named(std::string_view key) {
    auto it = m_named.find(std::string(key));
    return it == m_named.end() ? nullptr : it->second;
}

ProductDef& ProductCatalog::addInline(std::string partNumber) {
    ProductDef& def = m_defs.emplace_back();
    def.partNumber = std::move(partNumber);
    return def;
}

const ProductDef& ProductCatalog::part(const std::string& partNumber) {
    auto it = m_parts.find(partNumber);
    if (it != m_parts.end())
        return *it->second;
    ProductDef& def = m_defs.emplace_back();
    def.partNumber = partNumber;
    m_parts.emplace(partNumber, &def);
    return def;
}

} // namespace polozkar::catia::sim
