#include "catia/sim/sim_application.h"

#include "catia/automation_errors.h"
#include "catia/sim/sim_args.h"
#include "catia/sim/sim_state.h"
#include "core/error.h"

namespace polozkar::catia::sim {

Value SimApplication::dispatch(std::string_view member, CallKind kind,
                               std::span<const Value> args) {
    if (!isRead(kind))
        noSuchMember(member);
    if (memberIs(member, "ActiveDocument")) {
        expectArgCount(member, args, 0);
        if (!state().active)
            throw Error(errc::AutomationFailed,
                        "ActiveDocument: v CATII neni otevreny zadny dokument");
        return handle(state().active);
    }
    noSuchMember(member);
}

} // namespace polozkar::catia::sim
