#pragma once

#include "core/error.h"
#include "core/parts_row.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace polozkar {

// Bytes that are no table file at all (a NUL byte, or not one line that reads as a row): the
// grid is left as it was.
class NotARowsFile : public Error {
public:
    using Error::Error;
};

// Table files and the last-list file: one row line per row, in grid order, Windows-1250,
// every line ended by CR LF.

// Writes all rows, replacing the file only once it is complete (the old file survives a
// failure). Throws polozkar::Error naming the file.
void writeRowsFile(const std::filesystem::path& file, const PartsList& grid);

// Appends the file's rows to the grid. On a line that cannot be read the rows before it stay
// in the grid (with the failing line's row when it had a name) and polozkar::Error names the
// file and the line; a missing file gives 53. Bytes that are no table file throw NotARowsFile
// and append nothing.
void readRowsFile(const std::filesystem::path& file, PartsList& grid);

// The same two in memory: the file's bytes for the grid, and the rows of a file's bytes
// (sourceName stands for the file in the error).
std::string rowsFileBytes(const PartsList& grid);
void appendRowsFromBytes(std::string_view bytes, PartsList& grid, std::string_view sourceName);

} // namespace polozkar
