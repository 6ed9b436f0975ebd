#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace polozkar {

// When another writer changed a file the program is about to replace, the other version can
// be kept beside it under a dated name.

// The file's stem, a dot, WHEN (the other version's time as the caller writes it, for example
// "2027-01-05_06-12-30") and the file's extension; " (2)", " (3)", ... after WHEN while that
// name is taken.
std::filesystem::path keptVersionPath(const std::filesystem::path& file, std::string_view when);

// Writes BYTES (the other version) to keptVersionPath, with the whole text beside it where the
// file has a full-text copy; returns the name written. Throws polozkar::Error naming the file.
std::filesystem::path keepOtherVersion(const std::filesystem::path& file, std::string_view bytes,
                                       std::string_view when);

// A note beside the file ("list.txt.kept") naming the kept versions, for the next start to
// tell when no one could be told at once (the automatic save at shutdown).
std::filesystem::path keptNotePath(const std::filesystem::path& file);
void noteKeptVersion(const std::filesystem::path& file, const std::filesystem::path& kept);
// The versions noted, the note removed; none when there is no note.
std::vector<std::filesystem::path> takeKeptVersionNote(const std::filesystem::path& file);

} // namespace polozkar
