#include "storage/row_line.h"

#include "core/error.h"
#include "storage/boolean_text.h"
#include "storage/text_losses.h"

namespace polozkar {

namespace {

// Hands out the fields of a line from the left, one at a time.
class FieldReader {
public:
    explicit FieldReader(std::string_view line) : m_rest(line), m_done(line.empty()) {}

    bool next(std::string_view& field) {
        if (m_done)
            return false;
        std::size_t at = m_rest.find(kRowFieldSeparator);
        if (at == std::string_view::npos) {
            field = m_rest;
            m_done = true;
        } else {
            field = m_rest.substr(0, at);
            m_rest.remove_prefix(at + kRowFieldSeparator.size());
        }
        return true;
    }

private:
    std::string_view m_rest;
    bool m_done;
};

} // namespace

bool needsAtSignForm(std::string_view cell, bool lastField) {
    for (std::size_t at = cell.find('@'); at != std::string_view::npos;
         at = cell.find('@', at + 1)) {
        if (at + 1 < cell.size() ? cell[at + 1] == '@' : !lastField)
            return true;
    }
    return false;
}

std::string atSignForm(std::string_view cell, bool lastField) {
    std::string out;
    out.reserve(cell.size() + 2);
    for (std::size_t i = 0; i < cell.size(); ++i) {
        out += cell[i];
        if (cell[i] == '@' && (i + 1 < cell.size() ? cell[i + 1] == '@' : !lastField))
            out += ' ';
    }
    return out;
}

std::string formatRowLine(const PartsRow& row) {
    std::string line;
    appendRowLine(line, row);
    return line;
}

void appendRowLine(std::string& text, const PartsRow& row) {
    // A line break would end the line inside the row, an at sign join the separator.
    auto appendCell = [&text](const std::string& cell, bool lastField) {
        if (cell.find_first_of("\r\n") != std::string::npos) {
            const std::string blanked = lineBreaksAsBlanks(cell);
            text += needsAtSignForm(blanked, lastField) ? atSignForm(blanked, lastField) : blanked;
        } else if (needsAtSignForm(cell, lastField)) {
            text += atSignForm(cell, lastField);
        } else {
            text += cell;
        }
    };
    appendCell(row.cells[ColName], false);
    text += kRowFieldSeparator;
    text += booleanWord(row.checked);
    for (std::size_t column = ColPosition; column < ColumnCount; ++column) {
        text += kRowFieldSeparator;
        appendCell(row.cells[column], column + 1 == ColumnCount);
    }
}

void appendRowFromLine(PartsList& grid, std::string_view line) {
    FieldReader fields(line);
    std::string_view field;
    if (!fields.next(field))
        throw Error(errc::SubscriptOutOfRange, "prazdny radek, chybi jmeno");
    PartsRow& row = grid.emplace_back();
    row.cells[ColName] = field;

    if (!fields.next(field))
        throw Error(errc::SubscriptOutOfRange, "za jmenem chybi \"@@\" a zaskrtnuti (True/False)");
    std::optional<bool> checked = parseBooleanText(field);
    if (!checked)
        throw Error(errc::TypeMismatch,
                    "zaskrtnuti \"" + std::string(field) + "\" neni True, False ani cislo");
    row.checked = *checked;

    std::size_t column = ColPosition;
    while (fields.next(field)) {
        if (column == ColumnCount)
            throw Error(errc::SubscriptOutOfRange, "pole " + std::to_string(column + 2) + " \"" +
                                                       std::string(field) +
                                                       "\" uz nema sloupec, radek ma nejvic " +
                                                       std::to_string(ColumnCount + 1) + " poli");
        row.cells[column++] = field;
    }
}

} // namespace polozkar
