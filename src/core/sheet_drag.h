#pragma once

#include "core/key_order.h"
#include "core/sheet_list.h"

#include <cstddef>
#include <optional>

namespace polozkar {

// Press of any mouse button but the right one over the list (row: the row under the pointer).
// Renumbers the sort keys from the row order (a row's detail code, else its 1-based place
// "000#"), remembers the pressed row and the place of the first row of the same CATIA name
// (0 when that row is a detail row). An empty list is left alone.
void pressSheetRow(SheetList& list, std::optional<std::size_t> row);

// Release of the left button (row: the row under the pointer). Moves the first row named as the
// pressed row directly before (target above) or after (target below) the first row named as the
// row under the pointer, by appending to the sort keys and sorting the list once by them;
// detail rows go to the end. Nothing happens for a drop on empty space, on a row without a
// name, on a row of the pressed row's name or on a detail row, nor after a press on a detail
// row. Selection flags move with the rows; focus and drag state follow them. Returns whether
// the list was sorted.
bool releaseSheetRow(SheetList& list, std::optional<std::size_t> row,
                     RowOrigins* origins = nullptr);

} // namespace polozkar
