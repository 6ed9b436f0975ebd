#pragma once

#include "core/parts_row.h"

#include <functional>
#include <string>
#include <string_view>

namespace polozkar {

// The type name of a selected element that is read as a table.
inline constexpr std::string_view DrawingTableType = "DrawingTable";

// The parts of a seven-column table as the full-table creation writes them with the default
// column map, read from the bottom row up so the grid gets them back in their order. For each
// row r, cellText(r, 1) and cellText(r, 7) are read; a row whose first cell is empty (a free
// row) or whose seventh cell is exactly "List" (the header) is skipped. Any other row is
// announced by rowTaken(r) and then read in the order name (2), position (1), count (3),
// sheet (7), material (5), size (4), note (6); its texts are taken unchanged and it is checked
// when its sheet is not empty. A table of any other column count gives no rows.
PartsList importTable(long rows, long columns,
                      const std::function<std::string(long row, long column)>& cellText,
                      const std::function<void(long row)>& rowTaken);

} // namespace polozkar
