#pragma once

#include "core/error.h"

#include <filesystem>
#include <system_error>

namespace polozkar {

// The error shown when a file cannot be read or written, numbered by what the system said
// and described with the file's full path.
Error fileReadError(const std::filesystem::path& file, std::error_code cause);
Error fileWriteError(const std::filesystem::path& file, std::error_code cause);

// The error for a target the user may not write (75).
Error writeProtectedError(const std::filesystem::path& file);

// The error for a name that is a pipe, a device or a socket, not a file (75).
Error notAFileError(const std::filesystem::path& file, const char* verb);

// What errno says, or a general input/output error when a call failed without saying why.
std::error_code lastSystemError();

} // namespace polozkar
