// Row lines, table files (list.txt is one), their full-text copies and pick lists through the
// Windows-1250 codec.
// The codec keeps every byte. A file in the form a save writes comes back byte for byte; any
// other file is normalised by its first save and kept from then on: lone CR line ends become
// CR LF, a missing last line end is added, check flags given as numbers become True or False,
// short row lines get their empty fields, blank pick-list lines are dropped, a lone LF inside
// a cell or an item (the only line break a line can hold) becomes a blank, and an at sign that
// would join the separator gets a blank after it (row_line.h).
#include "core/error.h"
#include "fuzz_check.h"
#include "storage/cp1250.h"
#include "storage/full_text_copy.h"
#include "storage/pick_list_file.h"
#include "storage/row_line.h"
#include "storage/table_file.h"
#include "storage/text_losses.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool loadRows(std::string_view bytes, polozkar::PartsList& rows) {
    try {
        polozkar::appendRowsFromBytes(bytes, rows, "fuzz.tab");
        return true;
    } catch (const polozkar::Error& e) {
        FUZZ_CHECK(e.description().rfind("Soubor fuzz.tab, radek ", 0) == 0);
        // Bytes that are no table file leave the rows as they were.
        FUZZ_CHECK(dynamic_cast<const polozkar::NotARowsFile*>(&e) == nullptr || rows.empty());
        return false;
    }
}

// What a save keeps of the texts: every line break a blank, the at-sign form where a field
// would join the separator.
polozkar::PartsList asSaved(polozkar::PartsList rows) {
    for (polozkar::PartsRow& row : rows)
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            const bool lastField = column + 1 == row.cells.size();
            row.cells[column] =
                polozkar::atSignForm(polozkar::lineBreaksAsBlanks(row.cells[column]), lastField);
        }
    return rows;
}

std::vector<std::string> asSaved(const std::vector<std::string>& items) {
    std::vector<std::string> saved;
    for (const std::string& item : items)
        if (std::string blanked = polozkar::lineBreaksAsBlanks(item);
            blanked.find_first_not_of(' ') != std::string::npos)
            saved.push_back(std::move(blanked));
    return saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    FUZZ_CHECK(polozkar::utf8ToCp1250(polozkar::cp1250ToUtf8(bytes)) == bytes);

    polozkar::PartsList rows;
    if (loadRows(bytes, rows)) {
        const std::string saved = polozkar::rowsFileBytes(rows);
        polozkar::PartsList again;
        FUZZ_CHECK(loadRows(saved, again));
        FUZZ_CHECK(again == asSaved(rows));
        FUZZ_CHECK(polozkar::rowsFileBytes(again) == saved);
        // The full-text copy keeps every cell whole.
        FUZZ_CHECK(polozkar::FullTextRows::fromCopy(polozkar::FullTextRows::copyText(rows)) ==
                   rows);
    }

    const std::vector<std::string> items = polozkar::pickListFromBytes(bytes);
    const std::string saved = polozkar::pickListBytes(items);
    FUZZ_CHECK(polozkar::pickListFromBytes(saved) == asSaved(items));
    FUZZ_CHECK(polozkar::pickListBytes(polozkar::pickListFromBytes(saved)) == saved);
    return 0;
}
