#include "catia/sim/sim_tables.h"

#include "core/error.h"

namespace polozkar::catia::sim {

const MemberTable<SimTables>& SimTables::members() {
    static const MemberTable<SimTables> table = withCollectionMembers({});
    return table;
}

Value SimTables::add(const Call& call) {
    const std::string_view member = call.member;
    const std::string_view separator = call.decimalSeparator;
    double x = coordinateArg(member, call.args[0], separator);
    double y = coordinateArg(member, call.args[1], separator);
    long long rows = wholeArg(member, call.args[2], separator);
    long long columns = wholeArg(member, call.args[3], separator);
    if (rows < 1 || columns < 1)
        throw Error(errc::InvalidArgument,
                    std::string(member) + ": tabulka musi mit aspon jeden radek a sloupec");
    double rowHeight = sizeArg(member, call.args[4], separator);
    double columnWidth = sizeArg(member, call.args[5], separator);
    auto table = std::make_shared<SimTable>(context());
    table->resize(static_cast<std::size_t>(rows), static_cast<std::size_t>(columns));
    table->x = x;
    table->y = y;
    table->rowSizes.assign(table->rowSizes.size(), rowHeight);
    table->columnSizes.assign(table->columnSizes.size(), columnWidth);
    items().push_back(table);
    return handle(table);
}

} // namespace polozkar::catia::sim
