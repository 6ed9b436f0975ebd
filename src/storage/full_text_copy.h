#pragma once

#include "core/parts_row.h"
#include "storage/text_losses.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar {

// Where an automatic save (no one is asked) writes a text the file cannot hold whole, the
// whole text goes beside the file: the same lines in UTF-8, "\\", "\r" and "\n" standing for
// a backslash, CR and LF (in rows also "\a" for an at sign). A later load takes the text from
// there as long as the file is what that copy gives, so nothing is lost; other programs still
// read the file itself.
//
// The save writes the new copy under a name of its own first, then the file, then puts the
// new copy in place of the old one; so whenever it is cut off, one of the two copies belongs
// to the file's bytes (or the file holds the whole text), and the load takes that one.

// The file's name followed by ".utf8".
std::filesystem::path fullTextCopyPath(const std::filesystem::path& file);
// The new copy while its save runs: ".utf8.new".
std::filesystem::path pendingFullTextCopyPath(const std::filesystem::path& file);
// Where a copy the file no longer matches is moved at a load: ".utf8.old", numbered where
// that name is taken (kept_copy_name.h).
std::filesystem::path staleFullTextCopyPath(const std::filesystem::path& file);

std::string escapeLineBreaks(std::string_view text);
std::string unescapeLineBreaks(std::string_view text);

// What a load found beside the file.
enum class FullTextCopy {
    None,  // no copy
    Used,  // the copy belongs to the file: its text was loaded
    Stale, // a copy that the file no longer matches: moved aside, the file was loaded
};

// What a load found, for the message about it.
struct FullTextFound {
    FullTextCopy copy = FullTextCopy::None;
    // Stale: where that copy is now; its own name when it could not be moved.
    std::filesystem::path keptAt;
};

// The two kinds of files that have a copy: rows files and pick lists.
struct FullTextRows {
    static TextLosses losses(const PartsList& grid);
    static std::string fileBytes(const PartsList& grid);
    static std::string copyText(const PartsList& grid);
    static std::optional<PartsList> fromCopy(std::string_view text);
};
struct FullTextItems {
    static TextLosses losses(const std::vector<std::string>& items);
    static std::string fileBytes(const std::vector<std::string>& items);
    static std::string copyText(const std::vector<std::string>& items);
    static std::optional<std::vector<std::string>> fromCopy(std::string_view text);
};

// Writes the file and, when it cannot hold the whole text, the copy (a failure throws
// polozkar::Error and leaves the file and its copy as they were). Otherwise a copy from
// before is removed. A copy the file on the disk does not match is not the save's to replace:
// it is moved aside first, and where that fails the save fails. Returns what the file could
// not hold.
template <class Kind, class Content>
TextLosses saveKeepingFullText(const std::filesystem::path& file, const Content& content);

// The content of the copy beside the file when the file's bytes are what it gives (also the
// new copy of a save that was cut off after the file); a copy that does not match is moved to
// staleFullTextCopyPath, the new copy of a save cut off before the file is removed.
template <class Kind, class Content>
FullTextFound contentFromFullText(const std::filesystem::path& file, std::string_view fileBytes,
                                  Content& content);

} // namespace polozkar
