#include "core/spreadsheet_cells.h"

#include "core/number_text.h"

namespace polozkar {

SheetRows spreadsheetCells(const PartsList& rows) {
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
                number = readNumberText(text);
            cells.push_back({text, number});
        }
    }
    return sheet;
}

} // namespace polozkar
