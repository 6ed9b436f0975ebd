#pragma once

#include "core/error.h"
#include "storage/text_losses.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace polozkar {

// What a load has to tell the user besides its status: the window words and shows it.
struct FileNotice {
    enum class Kind {
        FullTextUsed, // the text came from the copy beside file (other), which holds keptText
        StaleCopy,    // a copy the file no longer matches is at other now
        LoadFailed,   // error, told besides the status (a start-up's later loads replace it)
    };
    Kind kind = Kind::FullTextUsed;
    std::filesystem::path file;
    std::filesystem::path other;
    TextLosses losses; // FullTextUsed: what the file could not hold
    std::string keptText;
    std::optional<Error> error;
};

using FileNotices = std::vector<FileNotice>;

} // namespace polozkar
