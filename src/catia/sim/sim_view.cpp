#include "catia/sim/sim_view.h"

#include "catia/automation_errors.h"
#include "catia/sim/sim_args.h"
#include "catia/sim/sim_tables.h"
#include "catia/sim/sim_texts.h"

namespace polozkar::catia::sim {

Value SimView::dispatch(std::string_view member, CallKind kind, std::span<const Value> args) {
    if (memberIs(member, "Name")) {
        if (isRead(kind)) {
            expectArgCount(member, args, 0);
            return name;
        }
        expectArgCount(member, args, 1);
        name = textArg(member, args[0]);
        return {};
    }
    if (!isRead(kind))
        noSuchMember(member);
    if (memberIs(member, "Tables")) {
        expectArgCount(member, args, 0);
        return handle(std::make_shared<SimTables>(state(), shared_from_this()));
    }
    if (memberIs(member, "Texts")) {
        expectArgCount(member, args, 0);
        return handle(std::make_shared<SimTexts>(state(), shared_from_this()));
    }
    noSuchMember(member);
}

} // namespace polozkar::catia::sim
