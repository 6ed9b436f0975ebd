#pragma once

#include "core/parts_row.h"
#include "core/row_move.h"
#include "core/sheet_numbering.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace polozkar {

// A combo box's value written as typed into one column of every selected row (0-based);
// indices outside the grid are ignored.
void applyToSelected(PartsList& rows, std::span<const std::size_t> selectedRows, Column column,
                     const std::string& text);

// Appends text to a pick list unless an item is exactly equal (case and blanks count).
// Returns whether it appended.
bool growPickList(std::vector<std::string>& items, const std::string& text);

// Appends the row "Novy", unchecked, count "1", position = the new row count. Other rows keep
// their positions and sheets. Returns the new row's index.
std::size_t addRow(PartsList& rows);

// Removes one row and renumbers the positions; the sheet numbers keep their gap until the next
// renumbering. An index outside the grid does nothing.
void deleteRow(PartsList& rows, std::size_t row);
// The same for several rows at once (each index once, any order).
void deleteRows(PartsList& rows, std::span<const std::size_t> doomed);

} // namespace polozkar
