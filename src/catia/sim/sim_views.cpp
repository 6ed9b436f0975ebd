#include "catia/sim/sim_views.h"

#include "catia/automation_errors.h"
#include "catia/sim/sim_args.h"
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
    if (memberIs(member, "Count")) {
        expectArgCount(member, args, 0);
        return static_cast<long long>(views.size());
    }
    if (memberIs(member, "Item")) {
        expectArgCount(member, args, 1);
        return handle(views[indexArg(member, args[0], views.size(), "pohled") - 1]);
    }
    noSuchMember(member);
}

} // namespace polozkar::catia::sim
