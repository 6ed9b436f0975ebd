#include "catia/sim/sim_tables.h"

#include "catia/automation_errors.h"
#include "catia/sim/sim_args.h"
#include "catia/sim/sim_collection.h"
#include "catia/sim/sim_view.h"
#include "core/error.h"

namespace polozkar::catia::sim {

Value SimTables::dispatch(std::string_view member, CallKind kind, std::span<const Value> args) {
    if (!isRead(kind))
        noSuchMember(member);
    auto& tables = m_view->tables;
    if (std::optional<Value> v = countOrItem(member, args, tables, "tabulka"))
        return *v;
    if (memberIs(member, "Add")) {
        // Add(x, y, rows, columns, row height, column width)
        expectArgCount(member, args, 6);
        double x = coordinateArg(member, args[0]);
        double y = coordinateArg(member, args[1]);
        long long rows = wholeArg(member, args[2]);
        long long columns = wholeArg(member, args[3]);
        if (rows < 1 || columns < 1)
            throw Error(errc::InvalidArgument,
                        std::string(member) + ": tabulka musi mit aspon jeden radek a sloupec");
        double rowHeight = sizeArg(member, args[4]);
        double columnWidth = sizeArg(member, args[5]);
        auto table = std::make_shared<SimTable>(state());
        table->resize(static_cast<std::size_t>(rows), static_cast<std::size_t>(columns));
        table->x = x;
        table->y = y;
        table->rowSizes.assign(table->rowSizes.size(), rowHeight);
        table->columnSizes.assign(table->columnSizes.size(), columnWidth);
        tables.push_back(table);
        return handle(table);
    }
    noSuchMember(member);
}

} // namespace polozkar::catia::sim
