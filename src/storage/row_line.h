#pragma once

#include "core/parts_row.h"

#include <string>
#include <string_view>

namespace polozkar {

// Joins the fields of a row line; nothing around it, and nothing escapes it.
inline constexpr std::string_view kRowFieldSeparator = "@@";

// Name, check flag (True or False), then the cells from "Poz." to "Poznámka", joined by "@@":
// always eight fields, even when cells are empty. A line break in a cell is written as a
// blank (text_losses.h), so the line always reads back as one row.
std::string formatRowLine(const PartsRow& row);

// The same line appended to a text, without a line end.
void appendRowLine(std::string& text, const PartsRow& row);

// Reads one row line into a new row at the end of the grid, field by field. The row is
// appended as soon as the line has a name, so a line that fails later (no or a wrong check
// flag, a field beyond the last column) still leaves its row, with the fields before the
// failing one set. Throws polozkar::Error describing what is wrong with the line.
void appendRowFromLine(PartsList& grid, std::string_view line);

} // namespace polozkar
