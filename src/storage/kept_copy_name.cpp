#include "storage/kept_copy_name.h"

#include "storage/path_text.h"

#include <string>

namespace polozkar {

namespace fs = std::filesystem;

namespace {

bool nameTaken(const fs::path& path) {
    std::error_code ec;
    // symlink_status: a dangling link takes its name too. A name that cannot be looked at is
    // left to the write, which then reports why.
    const fs::file_type type = fs::symlink_status(path, ec).type();
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

} // namespace

fs::path freeKeptCopyName(const fs::path& wanted) {
    if (!nameTaken(wanted))
        return wanted;
    const std::string stem = pathToUtf8(wanted.filename().stem());
    const std::string extension = pathToUtf8(wanted.filename().extension());
    for (unsigned number = 2;; ++number) {
        fs::path candidate =
            wanted.parent_path() / utf8ToPath(stem + "." + std::to_string(number) + extension);
        if (!nameTaken(candidate))
            return candidate;
    }
}

} // namespace polozkar
