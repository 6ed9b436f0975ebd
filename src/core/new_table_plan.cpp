#include "core/new_table_plan.h"

#include "core/number_text.h"

#include <cmath>
#include <cstdint>

namespace polozkar {

namespace {

// Row counts and indices travel as automation longs.
constexpr long long MaxRows = INT32_MAX;

PlanValue numberValue(const std::optional<double>& field) {
    if (!field)
        return {};
    return *field;
}

template <typename Entries>
std::vector<PlanValue> entryValues(const std::optional<Entries>& entries, std::size_t count) {
    std::vector<PlanValue> out(count);
    if (entries)
        for (std::size_t j = 0; j < count; ++j)
            out[j] = (*entries)[j];
    return out;
}

PlanValue positionNumber(const PartsRow& row) {
    return leadingNumber(row.cells[ColPosition]);
}

// The grid value that fills one table column of a part row.
struct ColumnPick {
    bool positionNumber = false; // else the text of column
    int column = ColName;
};

std::string entryMessage(const TableLayout& layout, std::size_t j, const std::string& entry) {
    return "Radek " + std::to_string(layout.columnMapLine) +
           " parametru tabulky (/razeni): hodnota " + std::to_string(j + 1) + " \"" + entry + "\"";
}

// An entry equal to 0 picks the name, equal to 1 the position as a number; any other is rounded
// to a whole number and picks the text of that grid column.
ColumnPick pickColumn(const TableLayout& layout, std::size_t j) {
    if (!layout.columnMap)
        return {};
    const std::string& entry = (*layout.columnMap)[j];
    std::optional<double> value = readNumberText(entry);
    if (!value)
        throw Error(errc::TypeMismatch, entryMessage(layout, j, entry) + " neni cislo");
    if (*value == 0)
        return {};
    if (*value == 1)
        return {true, ColPosition};
    double column = std::nearbyint(*value); // a half to the even neighbour
    if (column < 0 || column >= static_cast<double>(ColumnCount))
        throw Error(errc::SubscriptOutOfRange,
                    entryMessage(layout, j, entry) + " neni sloupec seznamu (0 az 6)");
    return {false, static_cast<int>(column)};
}

PlanValue pickedValue(const PartsRow& row, const ColumnPick& pick) {
    if (pick.positionNumber)
        return positionNumber(row);
    return row.cells[pick.column];
}

void setCommonFields(NewTablePlan& plan, const TableLayout& layout, std::size_t columns) {
    plan.x = numberValue(layout.x);
    plan.y = numberValue(layout.y);
    plan.columns = static_cast<long>(columns);
    plan.otherRowHeight = numberValue(layout.otherRowHeight);
    plan.row1Height = numberValue(layout.row1Height);
    plan.anchorPoint = layout.anchorPoint;
    plan.columnWidths = entryValues(layout.widths, columns);
    plan.headerFontSize = numberValue(layout.headerFontSize);
    plan.bodyFontSize = numberValue(layout.bodyFontSize);
    plan.fontName = layout.fontName;
    plan.headerTexts = entryValues(layout.headers, columns);
    plan.lineThickness = layout.lineThickness;
}

} // namespace

long long freeRowCount(const TableLayout& layout) {
    if (!layout.freeRows)
        return 0;
    double value = *layout.freeRows;
    if (value < 0 || (std::isfinite(value) && value != std::floor(value)))
        throw Error(errc::InvalidProcedureCall,
                    "Parametr tabulky /volny;" + shortestNumberText(value) +
                        ": pocet volnych radku musi byt cele cislo od 0");
    if (value > MaxRows)
        throw Error(errc::Overflow, "Parametr tabulky /volny;" + shortestNumberText(value) +
                                        ": prilis mnoho volnych radku");
    return static_cast<long long>(value);
}

NewTablePlan fullTablePlan(const TableLayout& layout, const PartsList& rows) {
    long long freeRows = freeRowCount(layout);
    long long tableRows = static_cast<long long>(rows.size()) + 1 + freeRows;
    if (tableRows > kDrawingTableRowLimit)
        throw Error(errc::Overflow, "Tabulka by mela " + std::to_string(tableRows) +
                                        " radku, do vykresu jich jde nejvic " +
                                        std::to_string(kDrawingTableRowLimit));

    NewTablePlan plan;
    setCommonFields(plan, layout, LayoutColumns);
    plan.rows = static_cast<long>(tableRows);
    plan.reportPartRows = true;

    std::vector<ColumnPick> picks;
    for (std::size_t j = 0; j < LayoutColumns && !plan.failure; ++j) {
        try {
            picks.push_back(pickColumn(layout, j));
        } catch (const Error& e) {
            plan.failure = e;
        }
    }
    // Every part row uses the whole map, so a bad entry stops the first (bottom) row there.
    plan.partRows.reserve(rows.size());
    for (long i = plan.rows; i >= freeRows + 2; --i) {
        const PartsRow& row = rows[static_cast<std::size_t>(plan.rows - i)];
        PlanRow& out = plan.partRows.emplace_back(PlanRow{i, {}});
        out.cells.reserve(picks.size());
        for (const ColumnPick& pick : picks)
            out.cells.push_back(pickedValue(row, pick));
        if (plan.failure)
            break;
    }
    return plan;
}

NewTablePlan oneRowTablePlan(const TableLayout& layout, const PartsRow& row) {
    NewTablePlan plan;
    setCommonFields(plan, layout, LayoutColumns - 1);
    plan.rows = 2;
    plan.anchorBeforeRowSize = true;
    plan.partRows.push_back(
        PlanRow{2,
                {positionNumber(row), row.cells[ColName], row.cells[ColCount], row.cells[ColSize],
                 row.cells[ColMaterial], row.cells[ColNote]}});
    return plan;
}

} // namespace polozkar
