#include "catia/sim/sim_views.h"

#include "catia/automation_errors.h"
#include "catia/sim/sim_args.h"
#include "catia/sim/sim_collection.h"
#include "catia/sim/sim_sheet.h"
#include "core/error.h"

namespace polozkar::catia::sim {

Value SimViews::dispatch(std::string_view member, CallKind kind, std::span<const Value> args) {
    if (!isRead(kind))
        noSuchMember(member);
    auto& views = m_sheet->views;
    if (memberIs(member, "ActiveView")) {
        expectArgCount(member, args, 0);
        if (!m_sheet->activeView)
            throw Error(errc::AutomationFailed,
                        "ActiveView: list \"" + m_sheet->name + "\" nema aktivni pohled");
        return handle(m_sheet->activeView);
    }
    if (std::optional<Value> v = countOrItem(member, args, views, "pohled"))
        return *v;
    noSuchMember(member);
}

} // namespace polozkar::catia::sim
