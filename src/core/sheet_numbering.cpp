/*
 * Derives the sheet and position cells of the parts grid from the row order and the check marks,
 * overwriting what they held.
 */
#include "core/sheet_numbering.h"

#include <string>

namespace polozkar {

void renumberSheets(PartsList& rows) {
    long long counter = 1;
    for (PartsRow& row : rows) {
        // The counter grows before use, so checks on, off, on give "2", an empty cell and "3".
        if (row.checked)
            row.cells[ColSheet] = std::to_string(++counter);
        else
            row.cells[ColSheet].clear();
    }
}

void renumberPositions(PartsList& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].cells[ColPosition] = formatPosition(static_cast<long long>(i) + 1);
}

void propagateCheck(PartsList& rows, std::size_t toggledRow,
                    std::span<const std::size_t> selectedRows) {
    if (toggledRow >= rows.size())
        return;
    const bool state = rows[toggledRow].checked;
    for (std::size_t i : selectedRows)
        if (i < rows.size())
            rows[i].checked = state;
    renumberSheets(rows);
}

} // namespace polozkar
