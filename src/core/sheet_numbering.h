#pragma once

#include "core/parts_row.h"

#include <cstddef>
#include <span>

namespace polozkar {

// Checked rows get the sheet numbers 2, 3, ... in grid order (sheet 1 is the assembly drawing);
// unchecked rows get an empty "List".
void renumberSheets(PartsList& rows);

// "Poz." := the row's 1-based place, formatted "000#".
void renumberPositions(PartsList& rows);

// The user toggled the check box of toggledRow (which already holds its new state): every
// selected row takes that state, then the sheets are renumbered. Positions stay.
void propagateCheck(PartsList& rows, std::size_t toggledRow,
                    std::span<const std::size_t> selectedRows);

} // namespace polozkar
