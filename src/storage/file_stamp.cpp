#include "storage/file_stamp.h"

#include "core/error.h"
#include "storage/file_bytes.h"

#include <functional>

namespace polozkar {

FileStamp stampOfBytes(std::string_view bytes) {
    return {true, bytes.size(), std::hash<std::string_view>{}(bytes)};
}

DiskVersion readDiskVersion(const std::filesystem::path& file) {
    try {
        std::string bytes = readFileBytes(file);
        FileStamp stamp = stampOfBytes(bytes);
        return {stamp, std::move(bytes)};
    } catch (const Error& e) {
        if (e.number() == errc::FileNotFound || e.number() == errc::PathNotFound)
            return {};
        throw;
    }
}

bool changedByOtherWriter(const std::optional<FileStamp>& known, const FileStamp& onDisk,
                          const FileStamp& ours) {
    // A file someone removed holds nothing that a write could lose.
    return known && onDisk.exists && onDisk != *known && onDisk != ours;
}

} // namespace polozkar
