#pragma once

#include "core/parts_row.h"

#include <array>
#include <string>
#include <utility>

namespace polozkar::test {

// A grid row of these seven cells.
inline PartsRow makeRow(std::array<std::string, ColumnCount> cells, bool checked = false) {
    PartsRow row;
    row.cells = std::move(cells);
    row.checked = checked;
    return row;
}

} // namespace polozkar::test
