#include "catia/sim/sim_views.h"

#include "core/error.h"

namespace polozkar::catia::sim {

const MemberTable<SimViews>& SimViews::members() {
    using Self = SimViews;
    static const MemberTable<Self> table = withCollectionMembers({
        {"ActiveView", MemberKind::Get, 0,
         [](Self& v, const Call&) -> Value {
             const SimSheet& sheet = v.owner();
             if (!sheet.activeView)
                 throw Error(errc::AutomationFailed,
                             "ActiveView: list \"" + sheet.name + "\" nema aktivni pohled");
             return handle(sheet.activeView);
         }},
    });
    return table;
}

} // namespace polozkar::catia::sim
