#include "storage/temporary_files.h"

#include "storage/path_text.h"

#include <string>

namespace polozkar {

namespace fs = std::filesystem;

bool isOwnTemporaryName(const fs::path& name) {
    const std::string text = pathToUtf8(name.filename());
    constexpr std::size_t tagLength = 12;
    const std::string suffix = ".tmp";
    // "." + at least one character of the target's name + "." + tag + ".tmp"
    if (text.size() < 1 + 1 + 1 + tagLength + suffix.size() || text.front() != '.' ||
        !text.ends_with(suffix))
        return false;
    const std::size_t tagStart = text.size() - suffix.size() - tagLength;
    if (text[tagStart - 1] != '.')
        return false;
    for (std::size_t i = tagStart; i < tagStart + tagLength; ++i)
        if (!((text[i] >= '0' && text[i] <= '9') || (text[i] >= 'a' && text[i] <= 'f')))
            return false;
    return true;
}

std::vector<fs::path> removeStaleTemporaries(const fs::path& folder, fs::file_time_type now,
                                             std::chrono::hours maxAge) {
    std::vector<fs::path> removed;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& file = it->path();
        std::error_code fileEc;
        // symlink_status: a link of that name is not a temporary of the program's own.
        if (!isOwnTemporaryName(file) || !fs::is_regular_file(fs::symlink_status(file, fileEc)))
            continue;
        const fs::file_time_type written = fs::last_write_time(file, fileEc);
        if (fileEc || now - written <= maxAge)
            continue;
        if (fs::remove(file, fileEc))
            removed.push_back(file);
    }
    return removed;
}

} // namespace polozkar
