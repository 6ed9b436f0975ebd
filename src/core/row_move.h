#pragma once

#include "core/key_order.h"
#include "core/parts_row.h"

#include <cstddef>

namespace polozkar {

// Drag and drop of row pressed onto row target (0-based). The pressed row gets the target's
// "Poz." text followed by "1" (target above) or "3" (target below), every other row its own
// "Poz." followed by "2"; the grid is sorted once by those keys as text, then positions and
// sheets are renumbered. With positions 0001, 0002, ... the pressed row takes the target's
// place; with hand-edited positions the whole grid follows the keys. Returns false and changes
// nothing when pressed == target or either index is out of range.
bool moveRow(PartsList& rows, std::size_t pressed, std::size_t target,
             RowOrigins* origins = nullptr);

// The grid's one-time sort by one column's text (byte order, stable; equal texts keep their
// order in both directions). A column outside 0..6 leaves the grid alone.
void sortOnce(PartsList& rows, int column, bool ascending, RowOrigins* origins = nullptr);

} // namespace polozkar
