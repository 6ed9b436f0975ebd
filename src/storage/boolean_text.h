#pragma once

#include <optional>
#include <string_view>

namespace polozkar {

// The check flag as a file holds it.
std::string_view booleanWord(bool value);

// Reads a check flag: True or False in any letter case (also the Czech words Pravda and
// Nepravda that a Czech Windows wrote), or a decimal number, 0 for false and any other for
// true; spaces around it are ignored. Anything else gives nullopt.
std::optional<bool> parseBooleanText(std::string_view text);

} // namespace polozkar
