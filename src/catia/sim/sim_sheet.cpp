#include "catia/sim/sim_sheet.h"

#include "catia/automation_errors.h"
#include "catia/sim/sim_args.h"
#include "catia/sim/sim_views.h"

namespace polozkar::catia::sim {

std::shared_ptr<SimSheet> SimSheet::makeNew(SimState& state, std::string name) {
    auto sheet = std::make_shared<SimSheet>(state);
    sheet->name = std::move(name);
    for (const char* viewName : {"Main View", "Background View"}) {
        auto view = std::make_shared<SimView>(state);
        view->name = viewName;
        sheet->views.push_back(view);
    }
    sheet->activeView = sheet->views.front();
    return sheet;
}

Value SimSheet::dispatch(std::string_view member, CallKind kind, std::span<const Value> args) {
    if (memberIs(member, "Name")) {
        if (isRead(kind)) {
            expectArgCount(member, args, 0);
            return name;
        }
        expectArgCount(member, args, 1);
        name = textArg(member, args[0]); // a number becomes its text
        return {};
    }
    if (!isRead(kind))
        noSuchMember(member);
    if (memberIs(member, "IsDetail")) {
        expectArgCount(member, args, 0);
        return detail;
    }
    if (memberIs(member, "Views")) {
        expectArgCount(member, args, 0);
        return handle(std::make_shared<SimViews>(state(), shared_from_this()));
    }
    noSuchMember(member);
}

} // namespace polozkar::catia::sim
