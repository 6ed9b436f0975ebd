#include "storage/spreadsheet_file.h"

#include "core/spreadsheet_cells.h"
#include "core/text_util.h"
#include "storage/atomic_file.h"
#include "storage/csv_text.h"
#include "storage/path_text.h"
#include "storage/workbook_file.h"

namespace polozkar {

SpreadsheetFormat spreadsheetFormatFor(const std::filesystem::path& file) {
    const std::string extension = pathToUtf8(file.extension());
    if (equalsNoCase(extension, ".csv"))
        return SpreadsheetFormat::Csv;
    if (equalsNoCase(extension, ".xlsx") || workbooksSupported())
        return SpreadsheetFormat::Xlsx;
    return SpreadsheetFormat::Csv;
}

void writeSpreadsheetFile(const std::filesystem::path& file, SpreadsheetFormat format,
                          const PartsList& rows, std::string_view decimalSeparator) {
    const SheetRows sheet = spreadsheetCells(rows, decimalSeparator);
    writeFileAtomically(file,
                        format == SpreadsheetFormat::Csv ? csvText(sheet) : workbookBytes(sheet));
}

} // namespace polozkar
