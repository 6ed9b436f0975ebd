#include "catia/sim/sim_views.h"

#include "core/error.h"

namespace polozkar::catia::sim {

const MemberTable<SimViews>& SimViews::members() {
    using Self = SimViews;
    static const MemberTable<Self> table = withCollectionMembers({
        {"ActiveView", MemberKind::Get, 0,
         [](Self& v, const Call&) -> Value {
             if (!v.m_sheet->activeView)
                 throw Error(errc::AutomationFailed,
                             "ActiveView: list \"" + v.m_sheet->name + "\" nema aktivni pohled");
             return handle(v.m_sheet->activeView);
         }},
    });
    return table;
}

} // namespace polozkar::catia::sim
