#include "storage/full_text_copy.h"

#include "core/error.h"
#include "storage/atomic_file.h"
#include "storage/file_bytes.h"
#include "storage/file_error.h"
#include "storage/file_lines.h"
#include "storage/kept_copy_name.h"
#include "storage/path_text.h"
#include "storage/pick_list_file.h"
#include "storage/row_line.h"
#include "storage/table_file.h"

namespace polozkar {

namespace fs = std::filesystem;

fs::path fullTextCopyPath(const fs::path& file) {
    return file.parent_path() / utf8ToPath(pathToUtf8(file.filename()) + ".utf8");
}

fs::path pendingFullTextCopyPath(const fs::path& file) {
    return file.parent_path() / utf8ToPath(pathToUtf8(file.filename()) + ".utf8.new");
}

fs::path staleFullTextCopyPath(const fs::path& file) {
    return file.parent_path() / utf8ToPath(pathToUtf8(file.filename()) + ".utf8.old");
}

std::string escapeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string unescapeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 'r' ? '\r' : next == 'n' ? '\n' : next == 'a' ? '@' : next;
    }
    return out;
}

TextLosses FullTextRows::losses(const PartsList& grid) {
    TextLosses losses;
    for (const PartsRow& row : grid)
        for (std::size_t column = 0; column < ColumnCount; ++column) {
            const std::string& cell = row.cells[column];
            losses.note(cell);
            const bool lastField = column + 1 == ColumnCount;
            if (cell.find('@') != std::string::npos &&
                needsAtSignForm(lineBreaksAsBlanks(cell), lastField))
                losses.noteAtSignCell(cell);
        }
    return losses;
}

std::string FullTextRows::fileBytes(const PartsList& grid) {
    return rowsFileBytes(grid);
}

std::string FullTextRows::copyText(const PartsList& grid) {
    std::string text;
    for (PartsRow row : grid) {
        for (std::string& cell : row.cells) {
            cell = escapeLineBreaks(cell);
            for (std::size_t at = cell.find('@'); at != std::string::npos;
                 at = cell.find('@', at + 2))
                cell.replace(at, 1, "\\a");
        }
        // The cells hold no line break and no at sign now, so the row line is written as it is.
        appendRowLine(text, row);
        text += "\r\n";
    }
    return text;
}

std::optional<PartsList> FullTextRows::fromCopy(std::string_view text) {
    PartsList grid;
    try {
        for (std::string_view line : splitFileLines(text)) {
            appendRowFromLine(grid, line);
            for (std::string& cell : grid.back().cells)
                cell = unescapeLineBreaks(cell);
        }
    } catch (const Error&) {
        return std::nullopt;
    }
    return grid;
}

TextLosses FullTextItems::losses(const std::vector<std::string>& items) {
    TextLosses losses;
    for (const std::string& item : items)
        losses.note(item);
    return losses;
}

std::string FullTextItems::fileBytes(const std::vector<std::string>& items) {
    return pickListBytes(items);
}

std::string FullTextItems::copyText(const std::vector<std::string>& items) {
    std::vector<std::string> escaped;
    escaped.reserve(items.size());
    for (const std::string& item : items)
        escaped.push_back(escapeLineBreaks(item));
    // The items hold no line break and no character outside UTF-8's reach: nothing is lost.
    std::string text;
    for (const std::string& item : escaped)
        if (item.find_first_not_of(' ') != std::string::npos)
            text += item + "\r\n";
    return text;
}

std::optional<std::vector<std::string>> FullTextItems::fromCopy(std::string_view text) {
    std::vector<std::string> items;
    for (std::string_view line : splitFileLines(text))
        if (line.find_first_not_of(' ') != std::string_view::npos)
            items.push_back(unescapeLineBreaks(line));
    return items;
}

namespace {

bool isFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The content of a copy when the file's bytes are what it gives.
template <class Kind, class Content>
std::optional<Content> belongingContent(const fs::path& copy, std::string_view fileBytes) {
    if (!isFile(copy))
        return std::nullopt;
    std::optional<Content> full;
    try {
        full = Kind::fromCopy(readFileBytes(copy));
    } catch (const Error&) {
    }
    if (!full || Kind::fileBytes(*full) != fileBytes)
        return std::nullopt;
    return full;
}

// Leaves at most the copy beside the file: the new copy of a save that reached the file takes
// its place, that of a save cut off before the file goes. Gives the content of the copy that
// belongs to the file, or moves one that does not aside. A save (no content wanted) fails
// where it would have to replace a copy the file does not match.
template <class Kind, class Content>
FullTextFound settleCopies(const fs::path& file, std::string_view fileBytes, Content* content) {
    const fs::path copy = fullTextCopyPath(file);
    const fs::path pending = pendingFullTextCopyPath(file);
    std::error_code ec;
    if (isFile(pending)) {
        if (std::optional<Content> full = belongingContent<Kind, Content>(pending, fileBytes)) {
            if (!Kind::losses(*full).any()) {
                // The file holds the whole text.
                fs::remove(copy, ec);
                if (!ec)
                    fs::remove(pending, ec);
                return {};
            }
            fs::rename(pending, copy, ec);
            if (ec && !content)
                throw fileWriteError(copy, ec);
            if (content)
                *content = std::move(*full);
            return {FullTextCopy::Used, {}};
        }
        fs::remove(pending, ec);
    }
    if (!isFile(copy))
        return {};
    if (std::optional<Content> full = belongingContent<Kind, Content>(copy, fileBytes)) {
        if (content)
            *content = std::move(*full);
        return {FullTextCopy::Used, {}};
    }
    const fs::path keptAt = freeKeptCopyName(staleFullTextCopyPath(file));
    fs::rename(copy, keptAt, ec);
    if (ec && !content)
        throw Error(errc::PathFileAccess, "Soubor " + pathToUtf8(copy) +
                                              " s uplnym textem k souboru " + pathToUtf8(file) +
                                              " nepatri a nelze ho presunout (" + ec.message() +
                                              "), proto se soubor neprepise");
    return {FullTextCopy::Stale, ec ? copy : keptAt};
}

} // namespace

template <class Kind, class Content>
TextLosses saveKeepingFullText(const fs::path& file, const Content& content) {
    TextLosses losses = Kind::losses(content);
    const fs::path copy = fullTextCopyPath(file);
    const fs::path pending = pendingFullTextCopyPath(file);
    if (isFile(copy) || isFile(pending)) {
        std::error_code ec;
        const std::string onDisk = fs::exists(file, ec) ? readFileBytes(file) : std::string();
        settleCopies<Kind, Content>(file, onDisk, nullptr);
    }
    const std::string bytes = Kind::fileBytes(content);
    const bool copyBefore = isFile(copy);
    if (!losses.any() && !copyBefore) {
        writeFileAtomically(file, bytes);
        return losses;
    }
    // Until the file is replaced the old copy belongs to it, afterwards the new one.
    writeFileAtomically(pending, Kind::copyText(content));
    try {
        writeFileAtomically(file, bytes);
    } catch (...) {
        std::error_code ignored;
        fs::remove(pending, ignored);
        throw;
    }
    std::error_code ec;
    if (losses.any()) {
        // Where this fails the new copy stays under its own name, and the load takes it there.
        fs::rename(pending, copy, ec);
    } else {
        fs::remove(copy, ec);
        if (!ec)
            fs::remove(pending, ec);
    }
    return losses;
}

template <class Kind, class Content>
FullTextFound contentFromFullText(const fs::path& file, std::string_view fileBytes,
                                  Content& content) {
    return settleCopies<Kind, Content>(file, fileBytes, &content);
}

template TextLosses saveKeepingFullText<FullTextRows>(const fs::path&, const PartsList&);
template TextLosses saveKeepingFullText<FullTextItems>(const fs::path&,
                                                       const std::vector<std::string>&);
template FullTextFound contentFromFullText<FullTextRows>(const fs::path&, std::string_view,
                                                         PartsList&);
template FullTextFound contentFromFullText<FullTextItems>(const fs::path&, std::string_view,
                                                          std::vector<std::string>&);

} // namespace polozkar
