/*
 * Plans what is written into a selected drawing table, either one grid row or the whole parts
 * list, without touching the table itself. Both plans pass the size through withDiameterSign and
 * leave table row 1 alone.
 */
#include "core/table_fill.h"

#include "core/number_text.h"

namespace polozkar {

std::string withDiameterSign(std::string_view size) {
    if (size.empty() || (size.front() != 'D' && size.front() != 'd'))
        return std::string(size);
    return "\u00F8" + std::string(size.substr(1));
}

bool fitsOneRowTable(long rows, long columns) {
    return rows == 2 && columns == 6;
}

PlanRow oneRowFill(const PartsRow& row) {
    // The position comes from the row's own cell and goes in as a number, unlike the running
    // number text of partsTableFill.
    return PlanRow{2,
                   {leadingNumber(row.cells[ColPosition]), row.cells[ColName], row.cells[ColCount],
                    withDiameterSign(row.cells[ColSize]), row.cells[ColMaterial],
                    row.cells[ColNote]}};
}

std::optional<std::vector<FillRow>> partsTableFill(long tableRows, long tableColumns,
                                                   const PartsList& rows) {
    const long n = static_cast<long>(rows.size());
    // The extra row is table row 1, which the loop below never reaches.
    if (tableColumns != ColumnCount || tableRows < n + 1)
        return std::nullopt;
    std::vector<FillRow> out;
    out.reserve(static_cast<std::size_t>(tableRows > 1 ? tableRows - 1 : 0));
    for (long r = tableRows; r >= 2; --r) {
        // With 6 table rows and 3 parts, rows 6, 5 and 4 take parts 1, 2 and 3, and rows 3 and 2
        // are emptied.
        if (r <= tableRows - n) {
            out.push_back(FillRow{r, true, std::vector<PlanValue>(ColumnCount, std::string())});
            continue;
        }
        // k counts from 1 at the bottom row and is also the number written, so the row's own
        // position cell is not used.
        long k = tableRows - r + 1;
        const PartsRow& row = rows[static_cast<std::size_t>(k - 1)];
        out.push_back(FillRow{r,
                              false,
                              {std::to_string(k), row.cells[ColName], row.cells[ColCount],
                               withDiameterSign(row.cells[ColSize]), row.cells[ColMaterial],
                               row.cells[ColNote], row.cells[ColSheet]}});
    }
    return out;
}

} // namespace polozkar
