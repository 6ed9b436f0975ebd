#include "storage/table_file.h"

#include "core/error.h"
#include "storage/atomic_file.h"
#include "storage/cp1250.h"
#include "storage/file_bytes.h"
#include "storage/file_lines.h"
#include "storage/path_text.h"
#include "storage/row_line.h"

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

void appendRowsFromBytes(std::string_view bytes, PartsList& grid, std::string_view sourceName) {
    std::string text = cp1250ToUtf8(bytes);
    std::vector<std::string_view> lines = splitFileLines(text);
    grid.reserve(grid.size() + lines.size());
    std::size_t lineNo = 0;
    for (std::string_view line : lines) {
        ++lineNo;
        try {
            appendRowFromLine(grid, line);
        } catch (const Error& e) {
            throw Error(e.number(), "Soubor " + std::string(sourceName) + ", radek " +
                                        std::to_string(lineNo) + ": " + e.description());
        }
    }
}

} // namespace polozkar
