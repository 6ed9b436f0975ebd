#include "catia/sim/sim_selected_element.h"

#include "catia/sim/sim_selection.h"

namespace polozkar::catia::sim {

const MemberTable<SimSelectedElement>& SimSelectedElement::members() {
    using Self = SimSelectedElement;
    static const MemberTable<Self> table{
        {"Type", MemberKind::Get, 0,
         [](Self& e, const Call&) -> Value { return SimSelection::elementType(e.m_object); }},
        {"Value", MemberKind::Get, 0,
         [](Self& e, const Call&) -> Value { return handle(*e.m_object); }},
    };
    return table;
}

} // namespace polozkar::catia::sim
