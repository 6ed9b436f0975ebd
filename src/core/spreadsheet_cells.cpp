/*
 * Turns the parts grid into rows of cells for a spreadsheet, captions first. Every cell keeps its
 * grid text, and only the count column is also tried as a number, through countNumber. A count
 * that cannot be read stays plain text and raises no error.
 */
#include "core/spreadsheet_cells.h"

#include "core/number_text.h"

namespace polozkar {

namespace {

// A count as the user typed it: "2,5" is a number where the regional settings write it so.
std::optional<double> countNumber(const std::string& text, std::string_view decimalSeparator) {
    if (std::optional<double> number = readNumberText(text))
        return number;
    // A text that already holds a point is not converted, so with "," as separator "1.234,5" stays
    // text.
    if (decimalSeparator.empty() || decimalSeparator == "." || text.find('.') != std::string::npos)
        return std::nullopt;
    // Exactly one separator is accepted: "2,5" is rewritten as "2.5" and read again, while "1,2,5"
    // stays text.
    const std::size_t at = text.find(decimalSeparator);
    if (at == std::string::npos ||
        text.find(decimalSeparator, at + decimalSeparator.size()) != std::string::npos)
        return std::nullopt;
    const std::string withPoint =
        text.substr(0, at) + "." + text.substr(at + decimalSeparator.size());
    return readNumberText(withPoint);
}

} // namespace

SheetRows spreadsheetCells(const PartsList& rows, std::string_view decimalSeparator) {
    SheetRows sheet;
    sheet.reserve(rows.size() + 1);
    SheetRow& captions = sheet.emplace_back();
    for (std::string_view caption : kColumnCaptions)
        captions.push_back({std::string(caption), std::nullopt});
    for (const PartsRow& row : rows) {
        SheetRow& cells = sheet.emplace_back();
        cells.reserve(ColumnCount);
        for (int column = 0; column < ColumnCount; ++column) {
            const std::string& text = row.cells[static_cast<std::size_t>(column)];
            std::optional<double> number;
            if (column == ColCount)
                number = countNumber(text, decimalSeparator);
            cells.push_back({text, number});
        }
    }
    return sheet;
}

} // namespace polozkar
