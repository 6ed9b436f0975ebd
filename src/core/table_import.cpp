#include "core/table_import.h"

#include <array>
#include <utility>

namespace polozkar {

PartsList importTable(long rows, long columns,
                      const std::function<std::string(long row, long column)>& cellText,
                      const std::function<void(long row)>& rowTaken) {
    PartsList out;
    if (columns != ColumnCount)
        return out;
    // Table column read into each grid column, in the order they are read.
    static constexpr std::array<std::pair<long, Column>, ColumnCount> reads = {{
        {2, ColName},
        {1, ColPosition},
        {3, ColCount},
        {7, ColSheet},
        {5, ColMaterial},
        {4, ColSize},
        {6, ColNote},
    }};
    for (long r = rows; r >= 1; --r) {
        // Both cells are read before the test.
        std::string first = cellText(r, 1);
        std::string seventh = cellText(r, 7);
        if (first.empty() || seventh == "List")
            continue;
        rowTaken(r);
        PartsRow& row = out.emplace_back();
        for (const auto& [column, gridColumn] : reads)
            row.cells[gridColumn] = cellText(r, column);
        row.checked = !row.cells[ColSheet].empty();
    }
    return out;
}

} // namespace polozkar
