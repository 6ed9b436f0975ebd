#pragma once

#include <filesystem>

namespace polozkar {

// A copy the program keeps for the user (".bak", ".utf8.old") never replaces an earlier one:
// the wanted name when nothing (no file, no folder, no link) has it, otherwise the first free
// name with a number before its last extension ("list.txt.bak", "list.txt.2.bak", ...).
std::filesystem::path freeKeptCopyName(const std::filesystem::path& wanted);

} // namespace polozkar
