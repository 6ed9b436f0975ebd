#pragma once

#include <filesystem>
#include <string>

namespace polozkar {

// The whole content of a file; polozkar::Error names the file when it cannot be read
// (53 missing, 76 folder missing, 70 access denied, 75 any other failure, also a name that
// is no regular file or link to one).
std::string readFileBytes(const std::filesystem::path& file);

} // namespace polozkar
