#pragma once

#include "core/parts_row.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar {

// One cell of an exported sheet: a text, or a number when number is set (text then holds
// what the grid shows).
struct SheetCell {
    std::string text;
    std::optional<double> number;
    bool operator==(const SheetCell&) const = default;
};

using SheetRow = std::vector<SheetCell>;
using SheetRows = std::vector<SheetRow>;

// The parts list as a sheet: the captions row, then one row per parts row with its seven
// cells in grid order. Counts that read as numbers, with "." or with the user's decimal
// separator, become numbers; every other cell, the positions included, stays text, so
// leading zeros are kept.
SheetRows spreadsheetCells(const PartsList& rows, std::string_view decimalSeparator = ".");

} // namespace polozkar
