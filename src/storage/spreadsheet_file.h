#pragma once

#include "core/parts_row.h"

#include <filesystem>
#include <string_view>

namespace polozkar {

enum class SpreadsheetFormat { Xlsx, Csv };

// The format a file name asks for: ".csv" and ".xlsx" in any letter case; any other name gets
// the workbook where this build writes workbooks, else CSV.
SpreadsheetFormat spreadsheetFormatFor(const std::filesystem::path& file);

// Writes the parts list in that format, replacing the file only once it is complete (the old
// file survives a failure); counts are read with the user's decimal separator as well as
// with ".". Throws polozkar::Error naming the cause.
void writeSpreadsheetFile(const std::filesystem::path& file, SpreadsheetFormat format,
                          const PartsList& rows, std::string_view decimalSeparator = ".");

} // namespace polozkar
