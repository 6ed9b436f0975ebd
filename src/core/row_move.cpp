#include "core/row_move.h"

#include "core/sheet_numbering.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>

namespace polozkar {

namespace {

// Stable sort of the row indices by key, then one pass that moves the rows into place.
template <typename Less> void reorder(PartsList& rows, Less less, RowOrigins* origins) {
    RowOrigins order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), less);
    PartsList sorted;
    sorted.reserve(rows.size());
    for (std::size_t from : order)
        sorted.push_back(std::move(rows[from]));
    rows = std::move(sorted);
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
        keys[i] = rows[i].cells[ColPosition] + "2";
    keys[pressed] = rows[target].cells[ColPosition] + (target < pressed ? "1" : "3");

    // std::string compares by char_traits<char>, which orders bytes as unsigned char.
    reorder(
        rows, [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; }, origins);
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
    reorder(
        rows,
        [&rows, c, ascending](std::size_t a, std::size_t b) {
            const std::string& x = rows[a].cells[c];
            const std::string& y = rows[b].cells[c];
            return ascending ? x < y : y < x;
        },
        origins);
}

} // namespace polozkar
