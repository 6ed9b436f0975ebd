#pragma once

#include "core/error.h"
#include "core/parameter_text.h"
#include "core/parts_row.h"
#include "core/plan_value.h"

#include <optional>
#include <string>
#include <vector>

namespace polozkar {

// What a new drawing table gets, field by field in the order the command sends it to CATIA:
//   Tables.Add(x, y, rows, columns, otherRowHeight, initialColumnWidth)
//   [AnchorPoint := anchorPoint, here when anchorBeforeRowSize]
//   SetrowSize(1, row1Height)
//   [AnchorPoint := anchorPoint, here otherwise]
//   SetColumnSize(j, columnWidths[j - 1]) for every column
//   for every row i from 1, every column j: GetCellObject(i, j), SetFontSize(0, 0, fontSize(i)),
//     SetFontName(0, 0, fontName) when a font name is set
//   SetCellString(1, j, headerTexts[j - 1]) for every column
//   each part row in turn (the bottom row first), each of its cells
//   then, when failure is set, the command ends with that error
//   [select the table, SetRealWidth(lineThickness, 1)]
// Optional steps are left out when their field is unset.
struct NewTablePlan {
    PlanValue x;
    PlanValue y;
    long rows = 0;
    long columns = 0;
    PlanValue otherRowHeight;
    double initialColumnWidth = 20;
    PlanValue row1Height;
    std::optional<double> anchorPoint;
    bool anchorBeforeRowSize = false;
    std::vector<PlanValue> columnWidths;
    PlanValue headerFontSize;
    PlanValue bodyFontSize;
    std::optional<std::string> fontName;
    std::vector<PlanValue> headerTexts;
    std::vector<PlanRow> partRows;
    // The whole parts list reports each part row and lets window messages run before it.
    bool reportPartRows = false;
    // A column-map entry that cannot pick a column: the part rows stop where it is used.
    std::optional<Error> failure;
    std::optional<double> lineThickness;

    const PlanValue& fontSize(long row) const { return row == 1 ? headerFontSize : bodyFontSize; }
};

// The most rows a new drawing table gets. CATIA's standard geometry range holds a model of
// 1 km: 100,000 rows of 10 mm (680 m at the default 6.8 mm), while 700,000 cells already take
// the command some 2 million automation calls, hours through COM.
inline constexpr long kDrawingTableRowLimit = 100'000;

// The table of the whole parts list (layout read with WidthKey::FullTable): 7 columns, the
// header, the free rows, then grid row k in table row rows + 1 - k. Throws error 5 for a free
// row count that is not a whole number from 0 up, error 6 when the rows do not fit a long or
// the table would have more than kDrawingTableRowLimit rows; nothing is built then.
NewTablePlan fullTablePlan(const TableLayout& layout, const PartsList& rows);

// The one-row table of one grid row (layout read with WidthKey::OneRow): 6 columns, the header
// and row 2 with position, name, count, size, material and note; no column map, no free rows.
NewTablePlan oneRowTablePlan(const TableLayout& layout, const PartsRow& row);

// The free rows a layout asks for: unset counts as 0.
long long freeRowCount(const TableLayout& layout);

} // namespace polozkar
