#include "storage/workbook_file.h"

#include "core/error.h"

namespace polozkar {

bool workbooksSupported() {
    return false;
}

std::string workbookBytes(const SheetRows&) {
    throw Error(errc::InvalidProcedureCall, "Ulozeni sesitu XLSX tato verze programu neumi");
}

} // namespace polozkar
