#include "storage/csv_text.h"

#include "core/regional_number.h"

#include <string>
#include <string_view>

namespace polozkar {

namespace {

// A sign, digits with at most one "." or "," and nothing else.
bool isPlainNumber(std::string_view text) {
    std::size_t i = text.front() == '+' || text.front() == '-' ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if ((c == '.' || c == ',') && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

// A text a spreadsheet program would take for a formula (or, after a tab or CR, might):
// "=1+2", "+cmd|...", "@SUM(1)", "-2+3". A plain number such as "-5" is no danger.
bool startsLikeFormula(std::string_view field) {
    if (field.empty() || std::string_view("=+-@\t\r").find(field.front()) == std::string_view::npos)
        return false;
    return !isPlainNumber(field);
}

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
            if (cell.number)
                appendField(out, regionalNumber(*cell.number, ","));
            else if (startsLikeFormula(cell.text))
                // The leading apostrophe makes the cell a text, as such programs read it.
                appendField(out, "'" + cell.text);
            else
                appendField(out, cell.text);
        }
        out += "\r\n";
    }
    return out;
}

} // namespace polozkar
