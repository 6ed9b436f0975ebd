#include "catia/sim/sim_products.h"

#include "catia/sim/product_catalog.h"
#include "catia/sim/sim_product.h"

namespace polozkar::catia::sim {

const MemberTable<SimProducts>& SimProducts::members() {
    static const MemberTable<SimProducts> table = withCollectionMembers({});
    return table;
}

std::size_t SimProducts::size() const {
    return static_cast<std::size_t>(m_def->componentCount());
}

Value SimProducts::at(std::size_t i) {
    const ProductDef& def = m_def->component(static_cast<long long>(i + 1));
    return m_items[i].object(context(), def);
}

} // namespace polozkar::catia::sim
