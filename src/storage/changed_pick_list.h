#pragma once

#include "storage/file_stamp.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace polozkar {

// What a save of a pick list writes when the file may have changed since the program read or
// wrote it (known): ours alone while it did not; otherwise the union of ours and the file's
// items (pick_list_union.h), read as a load reads them.
struct PickListToSave {
    std::vector<std::string> items;
    bool merged = false;        // the file held items ours lacked
    bool foreignOnDisk = false; // the file is in another encoding now (keep it as ".bak")
};

// Throws polozkar::Error when the file cannot be read.
PickListToSave pickListToSave(const std::filesystem::path& file,
                              const std::optional<FileStamp>& known,
                              const std::vector<std::string>& ours);

} // namespace polozkar
