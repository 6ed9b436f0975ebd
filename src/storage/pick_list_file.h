#pragma once

#include "core/error.h"
#include "storage/foreign_text.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar {

// Pick-list files: one item per line, Windows-1250, CR LF; read, a lone LF ends a line too.

// Writes every item that is not empty or spaces only, as it is (spaces kept), in order;
// the old file survives a failure. Throws polozkar::Error naming the file.
void writePickList(const std::filesystem::path& file, const std::vector<std::string>& items);

// The file's lines that are not empty or spaces only, as they are, in order, duplicates
// kept. Throws polozkar::Error naming the file (53 when it is missing).
std::vector<std::string> readPickList(const std::filesystem::path& file);

// The same two in memory. A line break in an item is written as a blank.
std::string pickListBytes(const std::vector<std::string>& items);
std::vector<std::string> pickListFromBytes(std::string_view bytes);

// The items of a file in another encoding (foreign_text.h), none from binary data; and the
// error that reports such a file at its load (321, naming the file and what it holds).
std::vector<std::string> pickListFromForeignBytes(std::string_view bytes, ForeignText kind);
// Whether the bytes hold an LF without a CR before it: such a file is written in a form of its
// own, which a save would change.
bool hasLoneLineFeed(std::string_view bytes);
Error foreignPickListError(const std::filesystem::path& file, ForeignText kind);

} // namespace polozkar
