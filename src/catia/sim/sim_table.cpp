#include "catia/sim/sim_table.h"

#include "catia/automation/automation_contract.h"
#include "catia/sim/sim_members.h"
#include "core/error.h"

#include <nlohmann/json.hpp>

namespace polozkar::catia::sim {

namespace {

using Self = SimTable;

// Every cell is an object of its own; this keeps a mistyped size from exhausting memory.
constexpr std::size_t kMaxTableCells = 1'000'000;

// A code of member's enumeration, in the range its declaration gives; `what` names it.
long long readCode(const SessionInput& in, const Json& j, const std::string& path,
                   std::string_view member, const std::string& what) {
    const long long code = in.longValue(j, path);
    const Parameter& declared = findMember(SimTable::kTypeName, member, true)->parameters[0];
    if (code < *declared.min || code > *declared.max)
        in.fail(errc::InvalidProcedureCall, path,
                what + " " + std::to_string(code) + " neexistuje (platne " +
                    std::to_string(*declared.min) + " az " + std::to_string(*declared.max) + ")");
    return code;
}

} // namespace

void SimTable::resize(std::size_t rowCount, std::size_t columnCount) {
    rowSizes.assign(rowCount, kDefaultRowSize);
    columnSizes.assign(columnCount, kDefaultColumnSize);
    cells.clear();
    cells.reserve(rowCount * columnCount);
    for (std::size_t i = 0; i < rowCount * columnCount; ++i)
        cells.push_back(std::make_shared<SimTextObject>(context(), true));
}

std::size_t SimTable::rowArg(const Call& call, std::size_t i) const {
    return indexArg(call.member, call.args[i], rows(), "radek", call.decimalSeparator);
}

std::size_t SimTable::columnArg(const Call& call, std::size_t i) const {
    return indexArg(call.member, call.args[i], columns(), "sloupec", call.decimalSeparator);
}

const MemberTable<SimTable>& SimTable::members() {
    static const MemberTable<Self> table{
        getter<Self, &Self::anchorPoint>("AnchorPoint"),
        {"AnchorPoint", MemberKind::Put, 1,
         [](Self& t, const Call& c) -> Value {
             t.anchorPoint = wholeArg(c.member, c.args[0], c.decimalSeparator);
             return {};
         }},
        getter<Self, &Self::computeMode>("ComputeMode"),
        {"ComputeMode", MemberKind::Put, 1,
         [](Self& t, const Call& c) -> Value {
             t.computeMode = wholeArg(c.member, c.args[0], c.decimalSeparator);
             return {};
         }},
        getter<Self, &Self::x>("X"),
        coordinateSetter<Self, &Self::x>("X"),
        getter<Self, &Self::y>("Y"),
        coordinateSetter<Self, &Self::y>("Y"),
        {"NumberOfRows", MemberKind::Get, 0,
         [](Self& t, const Call&) -> Value { return static_cast<long long>(t.rows()); }},
        {"NumberOfColumns", MemberKind::Get, 0,
         [](Self& t, const Call&) -> Value { return static_cast<long long>(t.columns()); }},
        {"GetCellString", MemberKind::Method, 2,
         [](Self& t, const Call& c) -> Value {
             std::size_t r = t.rowArg(c, 0);
             return t.cell(r, t.columnArg(c, 1)).text;
         }},
        {"SetCellString", MemberKind::Method, 3,
         [](Self& t, const Call& c) -> Value {
             std::size_t r = t.rowArg(c, 0);
             std::size_t col = t.columnArg(c, 1);
             t.cell(r, col).text = textArg(c.member, c.args[2]);
             return {};
         }},
        {"GetCellObject", MemberKind::Method, 2,
         [](Self& t, const Call& c) -> Value {
             std::size_t r = t.rowArg(c, 0);
             return handle(t.cellObject(r, t.columnArg(c, 1)));
         }},
        {"GetColumnSize", MemberKind::Method, 1,
         [](Self& t, const Call& c) -> Value { return t.columnSizes[t.columnArg(c, 0) - 1]; }},
        {"SetColumnSize", MemberKind::Method, 2,
         [](Self& t, const Call& c) -> Value {
             std::size_t col = t.columnArg(c, 0);
             t.columnSizes[col - 1] = sizeArg(c.member, c.args[1], c.decimalSeparator);
             return {};
         }},
        {"GetRowSize", MemberKind::Method, 1,
         [](Self& t, const Call& c) -> Value { return t.rowSizes[t.rowArg(c, 0) - 1]; }},
        {"SetRowSize", MemberKind::Method, 2,
         [](Self& t, const Call& c) -> Value {
             std::size_t r = t.rowArg(c, 0);
             t.rowSizes[r - 1] = sizeArg(c.member, c.args[1], c.decimalSeparator);
             return {};
         }},
    };
    return table;
}

std::shared_ptr<SimTable> SimTable::read(const SessionInput& in, const Json& j,
                                         const std::string& path) {
    in.requireObject(j, path);
    in.checkKeys(
        j, path,
        {"x", "y", "anchorPoint", "computeMode", "lineWidth", "rowSizes", "columnSizes", "cells"});
    const std::string cellsPath = in.child(path, "cells");
    const Json* cells = in.find(j, "cells");
    if (cells)
        in.requireArray(*cells, cellsPath);
    std::size_t rows = cells ? cells->size() : 0;
    std::size_t columns = 0;
    if (cells)
        for (std::size_t r = 0; r < cells->size(); ++r) {
            in.requireArray((*cells)[r], in.item(cellsPath, r));
            columns = std::max(columns, (*cells)[r].size());
        }
    std::vector<double> rowSizes;
    std::vector<double> columnSizes;
    if (const Json* rs = in.find(j, "rowSizes")) {
        rowSizes = in.numbers(*rs, in.child(path, "rowSizes"));
        if (cells && rowSizes.size() < rows)
            in.fail(errc::InvalidProcedureCall, in.child(path, "rowSizes"),
                    "tabulka ma " + std::to_string(rows) + " radku bunek, ale jen " +
                        std::to_string(rowSizes.size()) + " vysek");
        rows = rowSizes.size();
    }
    if (const Json* cs = in.find(j, "columnSizes")) {
        columnSizes = in.numbers(*cs, in.child(path, "columnSizes"));
        if (columnSizes.size() < columns)
            in.fail(errc::InvalidProcedureCall, in.child(path, "columnSizes"),
                    "tabulka ma " + std::to_string(columns) + " sloupcu bunek, ale jen " +
                        std::to_string(columnSizes.size()) + " sirek");
        columns = columnSizes.size();
    }
    if (columns != 0 && rows > kMaxTableCells / columns)
        in.fail(errc::InvalidProcedureCall, path,
                "tabulka " + std::to_string(rows) + " x " + std::to_string(columns) +
                    " ma vic nez " + std::to_string(kMaxTableCells) + " bunek");
    auto table = std::make_shared<SimTable>(in.context());
    table->resize(rows, columns);
    if (!rowSizes.empty())
        table->rowSizes = rowSizes;
    if (!columnSizes.empty())
        table->columnSizes = columnSizes;
    if (const Json* x = in.find(j, "x"))
        table->x = in.number(*x, in.child(path, "x"));
    if (const Json* y = in.find(j, "y"))
        table->y = in.number(*y, in.child(path, "y"));
    if (const Json* a = in.find(j, "anchorPoint"))
        table->anchorPoint =
            readCode(in, *a, in.child(path, "anchorPoint"), "AnchorPoint", "kotva");
    if (const Json* m = in.find(j, "computeMode"))
        table->computeMode =
            readCode(in, *m, in.child(path, "computeMode"), "ComputeMode", "rezim prepoctu");
    if (const Json* w = in.find(j, "lineWidth"))
        table->lineWidth = in.longValue(*w, in.child(path, "lineWidth"));
    if (cells)
        for (std::size_t r = 0; r < cells->size(); ++r) {
            const Json& row = (*cells)[r];
            for (std::size_t c = 0; c < row.size(); ++c)
                table->cell(r + 1, c + 1).readCell(in, row[c], in.item(in.item(cellsPath, r), c));
        }
    return table;
}

Json SimTable::toJson() const {
    Json j;
    j["x"] = jsonNumber(x);
    j["y"] = jsonNumber(y);
    j["anchorPoint"] = anchorPoint;
    // Only a table left without its computation is worth saying.
    if (computeMode != kTableComputeOn)
        j["computeMode"] = computeMode;
    j["lineWidth"] = lineWidth;
    j["rowSizes"] = jsonNumbers(rowSizes);
    j["columnSizes"] = jsonNumbers(columnSizes);
    Json rowList = Json::array();
    for (std::size_t r = 1; r <= rows(); ++r) {
        Json row = Json::array();
        for (std::size_t c = 1; c <= columns(); ++c)
            row.push_back(cell(r, c).cellJson());
        rowList.push_back(std::move(row));
    }
    j["cells"] = std::move(rowList);
    return j;
}

} // namespace polozkar::catia::sim
