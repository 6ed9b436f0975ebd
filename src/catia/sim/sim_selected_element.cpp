#include "catia/sim/sim_selected_element.h"

#include "catia/automation_errors.h"
#include "catia/sim/sim_args.h"
#include "catia/sim/sim_selection.h"

namespace polozkar::catia::sim {

Value SimSelectedElement::dispatch(std::string_view member, CallKind kind,
                                   std::span<const Value> args) {
    if (!isRead(kind))
        noSuchMember(member);
    if (memberIs(member, "Type")) {
        expectArgCount(member, args, 0);
        return SimSelection::elementType(m_object);
    }
    if (memberIs(member, "Value")) {
        expectArgCount(member, args, 0);
        return m_object;
    }
    noSuchMember(member);
}

} // namespace polozkar::catia::sim
