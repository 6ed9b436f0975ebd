#pragma once

#include "core/parts_row.h"

#include <filesystem>

namespace polozkar {

// Table files and the last-list file: one row line per row, in grid order, Windows-1250,
// every line ended by CR LF.

// Writes all rows, replacing the file only once it is complete (the old file survives a
// failure). Throws polozkar::Error naming the file.
void writeRowsFile(const std::filesystem::path& file, const PartsList& grid);

// Appends the file's rows to the grid. On a line that cannot be read the rows before it stay
// in the grid (with the failing line's row when it had a name) and polozkar::Error names the
// file and the line; a missing file gives 53.
void readRowsFile(const std::filesystem::path& file, PartsList& grid);

} // namespace polozkar
