#include "storage/table_file.h"

#include "core/error.h"
#include "storage/atomic_file.h"
#include "storage/cp1250.h"
#include "storage/file_bytes.h"
#include "storage/file_lines.h"
#include "storage/path_text.h"
#include "storage/row_line.h"

#include <iterator>

namespace polozkar {

std::string rowsFileBytes(const PartsList& grid) {
    std::string text;
    for (const PartsRow& row : grid) {
        appendRowLine(text, row);
        text += "\r\n";
    }
    return utf8ToCp1250(text);
}

void writeRowsFile(const std::filesystem::path& file, const PartsList& grid) {
    writeFileAtomically(file, rowsFileBytes(grid));
}

void readRowsFile(const std::filesystem::path& file, PartsList& grid) {
    appendRowsFromBytes(readFileBytes(file), grid, pathToUtf8(file));
}

namespace {

std::string whereIn(std::string_view sourceName, std::size_t lineNo) {
    return "Soubor " + std::string(sourceName) + ", radek " + std::to_string(lineNo) + ": ";
}

// Text holds no NUL byte; an archive, a picture or a UTF-16 text does.
void refuseNulBytes(std::string_view bytes, std::string_view sourceName) {
    const std::size_t nul = bytes.find('\0');
    if (nul == std::string_view::npos)
        return;
    const std::size_t lineNo = splitFileLines(std::string(bytes.substr(0, nul)) + "x").size();
    throw NotARowsFile(errc::BadFileFormat,
                       whereIn(sourceName, lineNo) +
                           "obsahuje bajt 0, soubor neni text tabulky (radky jmeno@@True@@...)");
}

bool someLineReadsAsRow(const std::vector<std::string_view>& lines, std::size_t from) {
    PartsList scratch;
    for (std::size_t i = from; i < lines.size(); ++i) {
        scratch.clear();
        try {
            appendRowFromLine(scratch, lines[i]);
            return true;
        } catch (const Error&) {
        }
    }
    return false;
}

} // namespace

void appendRowsFromBytes(std::string_view bytes, PartsList& grid, std::string_view sourceName) {
    refuseNulBytes(bytes, sourceName);
    std::string text = cp1250ToUtf8(bytes);
    std::vector<std::string_view> lines = splitFileLines(text);
    PartsList rows;
    rows.reserve(lines.size());
    auto appendRead = [&] {
        if (grid.empty())
            grid.swap(rows);
        else
            grid.insert(grid.end(), std::make_move_iterator(rows.begin()),
                        std::make_move_iterator(rows.end()));
    };
    std::size_t lineNo = 0;
    for (std::string_view line : lines) {
        ++lineNo;
        try {
            appendRowFromLine(rows, line);
        } catch (const Error& e) {
            const std::string where = whereIn(sourceName, lineNo) + e.description();
            if (lineNo == 1 && !someLineReadsAsRow(lines, 1))
                throw NotARowsFile(e.number(),
                                   where + "; zadny radek nelze cist, soubor neni tabulka");
            appendRead();
            throw Error(e.number(), where);
        }
    }
    appendRead();
}

} // namespace polozkar
