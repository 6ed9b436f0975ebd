#pragma once

#include "core/spreadsheet_cells.h"

#include <string>

namespace polozkar {

// A sheet as a CSV file that a Czech spreadsheet program opens as it is: UTF-8 with a
// byte-order mark, cells separated by ";", every row ended by CR LF, a cell that holds ";",
// a quote, CR or LF in quotes (inner quotes doubled). Numbers are written with a decimal
// comma, as such a program reads them; texts are written as they are, except that a text
// beginning with "=", "+", "-", "@", a tab or a CR that is no plain number gets a leading
// apostrophe, so that the program shows it as text instead of running it as a formula.
std::string csvText(const SheetRows& sheet);

} // namespace polozkar
