#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace polozkar {

// What a file held when the program last read or wrote it, to tell later whether another
// writer (another window of the program, another user, an editor) has changed it since. The
// content decides: a file rewritten with the same bytes has not changed.
struct FileStamp {
    bool exists = false;
    std::size_t size = 0;
    std::size_t hash = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp stampOfBytes(std::string_view bytes);

// A file as it is on the disk now: its stamp and its bytes (none when it is missing).
struct DiskVersion {
    FileStamp stamp;
    std::string bytes;
};

// A missing file or folder is a version of its own; a file that cannot be read throws
// polozkar::Error naming it.
DiskVersion readDiskVersion(const std::filesystem::path& file);

// Whether the file on the disk holds something else than what the program knows of it
// (known) and than what it is about to write (ours). Without a known stamp the program never
// looked at the file, and nothing is in the way; nor is a file that was removed.
bool changedByOtherWriter(const std::optional<FileStamp>& known, const FileStamp& onDisk,
                          const FileStamp& ours);

} // namespace polozkar
