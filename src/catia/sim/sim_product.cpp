#include "catia/sim/sim_product.h"

#include "catia/sim/product_catalog.h"
#include "catia/sim/sim_products.h"

namespace polozkar::catia::sim {

const MemberTable<SimProduct>& SimProduct::members() {
    using Self = SimProduct;
    static const MemberTable<Self> table{
        {"PartNumber", MemberKind::Get, 0,
         [](Self& p, const Call&) -> Value { return p.m_def->partNumber; }},
        {"Products", MemberKind::Get, 0,
         [](Self& p, const Call&) -> Value {
             return p.m_products.object(p.context(), *p.m_def, p.shared_from_this());
         }},
    };
    return table;
}

} // namespace polozkar::catia::sim
