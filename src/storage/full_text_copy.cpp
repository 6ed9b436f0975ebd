#include "storage/full_text_copy.h"

#include "core/error.h"
#include "storage/atomic_file.h"
#include "storage/file_bytes.h"
#include "storage/file_lines.h"
#include "storage/path_text.h"
#include "storage/pick_list_file.h"
#include "storage/row_line.h"
#include "storage/table_file.h"

namespace polozkar {

namespace fs = std::filesystem;

fs::path fullTextCopyPath(const fs::path& file) {
    return file.parent_path() / utf8ToPath(pathToUtf8(file.filename()) + ".utf8");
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
        out += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    }
    return out;
}

TextLosses FullTextRows::losses(const PartsList& grid) {
    TextLosses losses;
    for (const PartsRow& row : grid)
        for (const std::string& cell : row.cells)
            losses.note(cell);
    return losses;
}

std::string FullTextRows::fileBytes(const PartsList& grid) {
    return rowsFileBytes(grid);
}

std::string FullTextRows::copyText(const PartsList& grid) {
    std::string text;
    for (PartsRow row : grid) {
        for (std::string& cell : row.cells)
            cell = escapeLineBreaks(cell);
        // The cells hold no line break now, so the row line is written as it is.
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

template <class Kind, class Content>
TextLosses saveKeepingFullText(const fs::path& file, const Content& content) {
    TextLosses losses = Kind::losses(content);
    const fs::path copy = fullTextCopyPath(file);
    if (losses.any()) {
        writeFileAtomically(copy, Kind::copyText(content));
    } else {
        std::error_code ec;
        fs::remove(copy, ec);
    }
    writeFileAtomically(file, Kind::fileBytes(content));
    return losses;
}

template <class Kind, class Content>
FullTextCopy contentFromFullText(const fs::path& file, std::string_view fileBytes,
                                 Content& content) {
    const fs::path copy = fullTextCopyPath(file);
    std::error_code ec;
    if (!fs::is_regular_file(copy, ec))
        return FullTextCopy::None;
    std::optional<Content> full;
    try {
        full = Kind::fromCopy(readFileBytes(copy));
    } catch (const Error&) {
    }
    if (!full || Kind::fileBytes(*full) != fileBytes) {
        fs::rename(copy, staleFullTextCopyPath(file), ec);
        return FullTextCopy::Stale;
    }
    content = std::move(*full);
    return FullTextCopy::Used;
}

template TextLosses saveKeepingFullText<FullTextRows>(const fs::path&, const PartsList&);
template TextLosses saveKeepingFullText<FullTextItems>(const fs::path&,
                                                       const std::vector<std::string>&);
template FullTextCopy contentFromFullText<FullTextRows>(const fs::path&, std::string_view,
                                                        PartsList&);
template FullTextCopy contentFromFullText<FullTextItems>(const fs::path&, std::string_view,
                                                         std::vector<std::string>&);

} // namespace polozkar
