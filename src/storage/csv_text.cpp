#include "storage/csv_text.h"

#include "core/regional_number.h"

#include <string_view>

namespace polozkar {

namespace {

void appendField(std::string& out, std::string_view field) {
    if (field.find_first_of(";\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

std::string csvText(const SheetRows& sheet) {
    std::string out = "\xEF\xBB\xBF";
    for (const SheetRow& row : sheet) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += ';';
            const SheetCell& cell = row[i];
            appendField(out, cell.number ? regionalNumber(*cell.number, ",") : cell.text);
        }
        out += "\r\n";
    }
    return out;
}

} // namespace polozkar
