#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace polozkar {

// Paths to and from the program's UTF-8 texts; on Windows a narrow path would be taken
// as ANSI, so the conversions go through char8_t.
std::string pathToUtf8(const std::filesystem::path& path);
std::filesystem::path utf8ToPath(std::string_view utf8);

} // namespace polozkar
