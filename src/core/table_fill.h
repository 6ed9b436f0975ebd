#pragma once

#include "core/parts_row.h"
#include "core/plan_value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar {

// A size text whose first character is "D" or "d" is written with "ø" in its place (D20 gives
// ø20); any other text stays as it is.
std::string withDiameterSign(std::string_view size);

// The selected table takes one grid row: exactly 2 rows and 6 columns.
bool fitsOneRowTable(long rows, long columns);

// Row 2 of the one-row table, columns 1 to 6: position as a number, name, count, size after
// the diameter rule, material, note.
PlanRow oneRowFill(const PartsRow& row);

// One row of a filled parts table, written from column 1 on. An emptied row reports after each
// cell, a part row after its last one.
struct FillRow {
    long row = 0;
    bool emptied = false;
    std::vector<PlanValue> cells;
    bool operator==(const FillRow&) const = default;
};

// The writes into a selected parts table of tableRows rows, bottom row first: grid row k in
// table row tableRows + 1 - k (its running number, name, count, size after the diameter rule,
// material, note, sheet), then the rows above them down to row 2 emptied, column by column.
// None when the table does not take the list: 7 columns and at least one row more than the
// grid are needed.
std::optional<std::vector<FillRow>> partsTableFill(long tableRows, long tableColumns,
                                                   const PartsList& rows);

} // namespace polozkar
