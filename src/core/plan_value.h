#pragma once

#include <string>
#include <variant>
#include <vector>

namespace polozkar {

// A value handed to CATIA: empty (a layout field that is unset), a text, or a number.
using PlanValue = std::variant<std::monostate, std::string, double>;

// The cells of one table row, written by "SetCellString"(row, j, cells[j - 1]) for j from 1.
struct PlanRow {
    long row = 0;
    std::vector<PlanValue> cells;
    bool operator==(const PlanRow&) const = default;
};

} // namespace polozkar
