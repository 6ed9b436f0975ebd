#pragma once

#include "core/spreadsheet_cells.h"

#include <string>

namespace polozkar {

// XLSX workbooks, where the program is built with a workbook writer.

// Whether this build writes workbooks at all.
bool workbooksSupported();

// The bytes of a workbook with one worksheet "List1" holding the sheet from A1 on: text cells
// as texts, number cells as numbers, empty texts left blank. Throws polozkar::Error when the
// workbook cannot be made (a text too long for a cell, no room for the scratch file, no
// workbook writer in this build).
std::string workbookBytes(const SheetRows& sheet);

} // namespace polozkar
