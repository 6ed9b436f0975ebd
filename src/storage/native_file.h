#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace polozkar {

// The C runtime calls that differ between Windows and the other systems: how a path is
// passed when a file is opened, and how its data is pushed to the disk. They set errno.

// Opens an existing file for reading in binary mode; it does not wait for a writer when the
// name is that of a pipe.
std::FILE* openFileForReading(const std::filesystem::path& path);

// Whether an open file is a file on a disk, not a pipe, a device or a socket.
bool isRegularFile(std::FILE* file);

// Creates a new file for writing in binary mode; fails when the name exists already.
std::FILE* createNewFile(const std::filesystem::path& path);

// Whether the system refuses this process writing the existing file (its rights, or the
// read-only attribute on Windows); false when it may, or when the question fails otherwise.
bool writeDenied(const std::filesystem::path& path);

// Whether a folder keeps its files by the rule for files: without its owner's write right,
// also for root; never on Windows, which marks folders read-only for other reasons.
bool folderWriteProtected(const std::filesystem::path& folder);

// Writes what the C runtime buffers and what the system caches to the disk.
bool flushToDisk(std::FILE* file);

// A name of an existing file or folder for libraries that open files by narrow names with
// the C runtime: the path's own bytes elsewhere; on Windows the ANSI code page's spelling, or
// the short name where the code page cannot spell the path. Empty when neither can.
std::string narrowPathName(const std::filesystem::path& path);

} // namespace polozkar
