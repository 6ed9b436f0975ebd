#pragma once

#include "storage/file_notice.h"
#include "storage/file_result.h"
#include "storage/file_stamp.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace polozkar {

// One combo box's pick list and what happens to its file beside the program: the encoding
// check, the full-text copy, the other writer's items and the backup of a file not read
// whole. A list whose file was not read whole as text of its format is written only once it
// changed, and then the file is kept as ".bak" first; so is a file with LF line ends.
class PickListStore {
public:
    struct Loaded {
        std::vector<std::string> added; // the file's items, now at the end of items()
        FileNotices notices;
        std::optional<FileFailure> failure; // with a foreign file, after its items were added
    };
    Loaded load(const std::filesystem::path& file);

    struct Saved {
        bool written = false;           // false: nothing to write
        std::vector<std::string> added; // another writer's items, now at the end of items()
    };
    FileResult<Saved> save(const std::filesystem::path& file);

    const std::vector<std::string>& items() const { return m_items; }
    // A text applied from the combo box joins the list when it is new (true).
    bool grow(const std::string& text);

private:
    std::vector<std::string> m_items;
    bool m_changed = false;
    bool m_notReadWhole = false;
    bool m_inOwnForm = false;
    std::optional<FileStamp> m_stamp; // the file as last read or written
};

} // namespace polozkar
