#include "catia/sim/sim_table.h"

#include "catia/automation_errors.h"
#include "catia/sim/sim_args.h"

namespace polozkar::catia::sim {

void SimTable::resize(std::size_t rowCount, std::size_t columnCount) {
    rowSizes.assign(rowCount, kDefaultRowSize);
    columnSizes.assign(columnCount, kDefaultColumnSize);
    cells.clear();
    cells.reserve(rowCount * columnCount);
    for (std::size_t i = 0; i < rowCount * columnCount; ++i)
        cells.push_back(std::make_shared<SimTextObject>(state(), true));
}

std::size_t SimTable::rowArg(std::string_view member, const Value& v) const {
    return indexArg(member, v, rows(), "radek");
}

std::size_t SimTable::columnArg(std::string_view member, const Value& v) const {
    return indexArg(member, v, columns(), "sloupec");
}

Value SimTable::dispatch(std::string_view member, CallKind kind, std::span<const Value> args) {
    bool read = isRead(kind);
    if (memberIs(member, "AnchorPoint")) {
        if (read) {
            expectArgCount(member, args, 0);
            return anchorPoint;
        }
        expectArgCount(member, args, 1);
        anchorPoint = wholeArg(member, args[0]);
        return {};
    }
    if (memberIs(member, "X") || memberIs(member, "Y")) {
        double& coordinate = memberIs(member, "X") ? x : y;
        if (read) {
            expectArgCount(member, args, 0);
            return coordinate;
        }
        expectArgCount(member, args, 1);
        coordinate = coordinateArg(member, args[0]);
        return {};
    }
    if (!read)
        noSuchMember(member);
    if (memberIs(member, "NumberOfRows")) {
        expectArgCount(member, args, 0);
        return static_cast<long long>(rows());
    }
    if (memberIs(member, "NumberOfColumns")) {
        expectArgCount(member, args, 0);
        return static_cast<long long>(columns());
    }
    if (memberIs(member, "GetCellString")) {
        expectArgCount(member, args, 2);
        std::size_t r = rowArg(member, args[0]);
        return cell(r, columnArg(member, args[1])).text;
    }
    if (memberIs(member, "SetCellString")) {
        expectArgCount(member, args, 3);
        std::size_t r = rowArg(member, args[0]);
        std::size_t c = columnArg(member, args[1]);
        cell(r, c).text = textArg(member, args[2]);
        return {};
    }
    if (memberIs(member, "GetCellObject")) {
        expectArgCount(member, args, 2);
        std::size_t r = rowArg(member, args[0]);
        return handle(cellObject(r, columnArg(member, args[1])));
    }
    if (memberIs(member, "GetColumnSize")) {
        expectArgCount(member, args, 1);
        return columnSizes[columnArg(member, args[0]) - 1];
    }
    if (memberIs(member, "SetColumnSize")) {
        expectArgCount(member, args, 2);
        std::size_t c = columnArg(member, args[0]);
        columnSizes[c - 1] = sizeArg(member, args[1]);
        return {};
    }
    if (memberIs(member, "GetRowSize")) {
        expectArgCount(member, args, 1);
        return rowSizes[rowArg(member, args[0]) - 1];
    }
    if (memberIs(member, "SetRowSize")) {
        expectArgCount(member, args, 2);
        std::size_t r = rowArg(member, args[0]);
        rowSizes[r - 1] = sizeArg(member, args[1]);
        return {};
    }
    noSuchMember(member);
}

} // namespace polozkar::catia::sim
