#include "core/row_move.h"

#include "core/sheet_numbering.h"

#include <numeric>
#include <string>
#include <vector>

namespace polozkar {

namespace {

void reorder(PartsList& rows, RowOrigins order, RowOrigins* origins) {
    applyOrder(rows, order);
    if (origins)
        *origins = std::move(order);
}

} // namespace

bool moveRow(PartsList& rows, std::size_t pressed, std::size_t target, RowOrigins* origins) {
    if (pressed == target || pressed >= rows.size() || target >= rows.size())
        return false;

    // The keys only live until the positions are renumbered, so they stay beside the rows.
    std::vector<std::string> keys(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        keys[i] = rows[i].cells[ColPosition];
    markMoveKeys(keys, pressed, target, target < pressed);

    reorder(rows, orderByKeys(keys), origins);
    renumberPositions(rows);
    renumberSheets(rows);
    return true;
}

void sortOnce(PartsList& rows, int column, bool ascending, RowOrigins* origins) {
    if (column < 0 || column >= ColumnCount) {
        if (origins) {
            origins->resize(rows.size());
            std::iota(origins->begin(), origins->end(), std::size_t{0});
        }
        return;
    }
    const auto c = static_cast<std::size_t>(column);
    reorder(rows,
            stableOrder(rows.size(),
                        [&rows, c, ascending](std::size_t a, std::size_t b) {
                            const std::string& x = rows[a].cells[c];
                            const std::string& y = rows[b].cells[c];
                            return ascending ? x < y : y < x;
                        }),
            origins);
}

} // namespace polozkar
