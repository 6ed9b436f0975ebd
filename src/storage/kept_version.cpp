#include "storage/kept_version.h"

#include "core/error.h"
#include "storage/atomic_file.h"
#include "storage/file_bytes.h"
#include "storage/file_lines.h"
#include "storage/full_text_copy.h"
#include "storage/path_text.h"

#include <string>

namespace polozkar {

std::filesystem::path keptVersionPath(const std::filesystem::path& file, std::string_view when) {
    const std::string stem = pathToUtf8(file.stem());
    const std::string extension = pathToUtf8(file.extension());
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::string name = stem + "." + std::string(when);
        if (n > 1)
            name += " (" + std::to_string(n) + ")";
        std::filesystem::path candidate = file.parent_path() / utf8ToPath(name + extension);
        if (!std::filesystem::exists(candidate, ec) &&
            !std::filesystem::exists(fullTextCopyPath(candidate), ec))
            return candidate;
    }
}

std::filesystem::path keepOtherVersion(const std::filesystem::path& file, std::string_view bytes,
                                       std::string_view when) {
    const std::filesystem::path kept = keptVersionPath(file, when);
    std::error_code ec;
    if (std::filesystem::exists(fullTextCopyPath(file), ec))
        writeFileAtomically(fullTextCopyPath(kept), readFileBytes(fullTextCopyPath(file)));
    writeFileAtomically(kept, bytes);
    return kept;
}

std::filesystem::path keptNotePath(const std::filesystem::path& file) {
    return file.parent_path() / utf8ToPath(pathToUtf8(file.filename()) + ".kept");
}

void noteKeptVersion(const std::filesystem::path& file, const std::filesystem::path& kept) {
    const std::filesystem::path note = keptNotePath(file);
    std::string text;
    std::error_code ec;
    if (std::filesystem::exists(note, ec))
        text = readFileBytes(note);
    text += pathToUtf8(kept.filename()) + "\r\n";
    writeFileAtomically(note, text);
}

std::vector<std::filesystem::path> takeKeptVersionNote(const std::filesystem::path& file) {
    const std::filesystem::path note = keptNotePath(file);
    std::error_code ec;
    if (!std::filesystem::exists(note, ec))
        return {};
    const std::string text = readFileBytes(note);
    std::vector<std::filesystem::path> kept;
    for (std::string_view line : splitFileLines(text))
        if (!line.empty())
            kept.push_back(file.parent_path() / utf8ToPath(line));
    std::filesystem::remove(note, ec);
    return kept;
}

} // namespace polozkar
