#pragma once

#include "core/parts_row.h"

#include <string>
#include <string_view>

namespace polozkar {

// Joins the fields of a row line; nothing around it, and nothing escapes it.
inline constexpr std::string_view kRowFieldSeparator = "@@";

// A line is split at every "@@" from the left, so a field must neither hold two at signs in a
// row nor end with one before the next separator. Such a cell is written in its at-sign form:
// a blank after every at sign that another one follows, and after one that ends any field
// but the last ("Poznámka"): "S235@" becomes "S235@ ", "a@@b" becomes "a@ @b". Files that
// hold no such field read as they always did.
bool needsAtSignForm(std::string_view cell, bool lastField);
std::string atSignForm(std::string_view cell, bool lastField);

// Name, check flag (True or False), then the cells from "Poz." to "Poznámka", joined by "@@":
// always eight fields, even when cells are empty. A line break in a cell is written as a
// blank (text_losses.h) and a cell that would run into the separator in its at-sign form, so
// the line always reads back as one row of the same number of fields.
std::string formatRowLine(const PartsRow& row);

// The same line appended to a text, without a line end.
void appendRowLine(std::string& text, const PartsRow& row);

// Reads one row line into a new row at the end of the grid, field by field. The row is
// appended as soon as the line has a name, so a line that fails later (no or a wrong check
// flag, a field beyond the last column) still leaves its row, with the fields before the
// failing one set. Throws polozkar::Error describing what is wrong with the line.
void appendRowFromLine(PartsList& grid, std::string_view line);

} // namespace polozkar
