#include "core/grid_ops.h"

#include <algorithm>

namespace polozkar {

void applyToSelected(PartsList& rows, std::span<const std::size_t> selectedRows, Column column,
                     const std::string& text) {
    if (column < 0 || column >= ColumnCount)
        return;
    for (std::size_t i : selectedRows)
        if (i < rows.size())
            rows[i].cells[static_cast<std::size_t>(column)] = text;
}

bool growPickList(std::vector<std::string>& items, const std::string& text) {
    if (std::find(items.begin(), items.end(), text) != items.end())
        return false;
    items.push_back(text);
    return true;
}

std::size_t addRow(PartsList& rows) {
    PartsRow row;
    row.cells[ColName] = "Novy";
    row.cells[ColCount] = "1";
    row.cells[ColPosition] = formatPosition(static_cast<long long>(rows.size()) + 1);
    rows.push_back(std::move(row));
    return rows.size() - 1;
}

void deleteRow(PartsList& rows, std::size_t row) {
    if (row >= rows.size())
        return;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row));
    renumberPositions(rows);
}

void deleteRows(PartsList& rows, std::span<const std::size_t> doomed) {
    std::vector<bool> gone(rows.size(), false);
    for (std::size_t row : doomed)
        if (row < rows.size())
            gone[row] = true;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (gone[i])
            continue;
        if (kept != i) // a string moved onto itself would be left empty
            rows[kept] = std::move(rows[i]);
        ++kept;
    }
    rows.resize(kept);
    renumberPositions(rows);
}

} // namespace polozkar
