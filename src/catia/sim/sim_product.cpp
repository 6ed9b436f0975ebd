#include "catia/sim/sim_product.h"

#include "catia/sim/product_catalog.h"
#include "catia/sim/sim_document.h"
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
        {"ReferenceProduct", MemberKind::Get, 0,
         [](Self& p, const Call&) -> Value { return p.reference(); }},
        {"Parent", MemberKind::Get, 0,
         [](Self& p, const Call&) -> Value {
             if (p.m_collection)
                 return Object(
                     std::static_pointer_cast<Dispatch>(p.m_collection->shared_from_this()));
             return handle(*p.m_holder);
         }},
    };
    return table;
}

Object SimProduct::reference() {
    if (!m_collection)
        return Object(std::static_pointer_cast<Dispatch>(shared_from_this()));
    // A product with a document of its own is that document's top product; a component
    // stored in its parent's document gets a reference object of its own, whose Parent is
    // that document.
    if (m_def->document)
        return m_def->document->productObject();
    return m_reference.object(context(), *m_def, shared_from_this(), *m_holder, nullptr);
}

std::string_view SimProduct::faultScope() const {
    return m_def->partNumber;
}

} // namespace polozkar::catia::sim
