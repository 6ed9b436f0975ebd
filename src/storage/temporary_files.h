#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

namespace polozkar {

// Whether a file name is that of a temporary the atomic write makes (atomic_file.h):
// ".<target name>.<12 hex digits>.tmp", the name cut to its first 32 characters where the whole
// would not fit in a file name.
bool isOwnTemporaryName(const std::filesystem::path& name);

// Removes the own temporaries in the folder (not below it) last written more than maxAge
// before now: what a killed save left. Nothing else is touched and failures are skipped;
// returns the files removed.
std::vector<std::filesystem::path> removeStaleTemporaries(
    const std::filesystem::path& folder,
    std::filesystem::file_time_type now = std::filesystem::file_time_type::clock::now(),
    std::chrono::hours maxAge = std::chrono::hours(24));

} // namespace polozkar
