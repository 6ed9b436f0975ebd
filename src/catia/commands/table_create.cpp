#include "catia/commands/table_create.h"

#include "catia/commands/current_row.h"
#include "catia/commands/fast_path_switches.h"
#include "catia/commands/plan_argument.h"
#include "catia/commands/prologue.h"
#include "catia/commands/run_command.h"
#include "catia/facade/facade.h"
#include "core/new_table_plan.h"
#include "core/parameter_text.h"

#include <string>

namespace polozkar::catia {

namespace {

std::string ofRows(long i, long rows) {
    return std::to_string(i) + "/" + std::to_string(rows);
}

Tables activeViewTables(const ActiveDocument& active) {
    return active.document.Sheets().ActiveSheet().Views().ActiveView().Tables();
}

void setAnchor(CommandHost& host, const Table& table, const NewTablePlan& plan) {
    if (!plan.anchorPoint)
        return;
    host.stat("Catie upravuje pocatecni bod");
    table.setAnchorPoint(*plan.anchorPoint);
}

// The whole table's progress: each row once for its fonts, each part row once for its texts.
std::size_t progressSteps(const NewTablePlan& plan) {
    return static_cast<std::size_t>(plan.rows) + plan.partRows.size();
}

Table addTable(CommandHost& host, const Tables& tables, const NewTablePlan& plan) {
    host.stat("Catie vytvari tabulku");
    host.letPendingMessagesRun();
    return tables.Add(toValue(plan.x), toValue(plan.y), plan.rows, plan.columns,
                      toValue(plan.otherRowHeight), plan.initialColumnWidth);
}

// Everything after Tables.Add up to the header texts, the same for both tables; only the
// whole table shows its progress.
void format(CommandHost& host, const Table& table, const NewTablePlan& plan, bool showProgress) {
    if (plan.anchorBeforeRowSize)
        setAnchor(host, table, plan);
    host.stat("Catie upravuje velikost 1 radku");
    table.SetrowSize(1, toValue(plan.row1Height));
    if (!plan.anchorBeforeRowSize)
        setAnchor(host, table, plan);
    host.stat("Catie upravuje sirku slopcu");
    for (long j = 1; j <= plan.columns; ++j)
        table.SetColumnSize(j, toValue(plan.columnWidths[static_cast<std::size_t>(j - 1)]));
    host.stat("Catie upravuje font");
    const Value fontName = plan.fontName ? Value(*plan.fontName) : Value();
    for (long i = 1; i <= plan.rows; ++i) {
        const Value size = toValue(plan.fontSize(i));
        for (long j = 1; j <= plan.columns; ++j) {
            TextObject cell = table.GetCellObject(i, j);
            cell.SetFontSize(0, 0, size);
            if (plan.fontName)
                cell.SetFontName(0, 0, fontName);
        }
        if (i >= 2)
            host.stat("Catie upravuje font " + ofRows(i, plan.rows));
        if (showProgress)
            host.setProgress(static_cast<std::size_t>(i), progressSteps(plan));
    }
    host.stat("Catie doplnuje hlavicku");
    host.letPendingMessagesRun();
    for (long j = 1; j <= plan.columns; ++j)
        table.SetCellString(1, j, toValue(plan.headerTexts[static_cast<std::size_t>(j - 1)]));
}

void writeRow(const Table& table, const PlanRow& row) {
    for (std::size_t j = 0; j < row.cells.size(); ++j)
        table.SetCellString(row.row, static_cast<long>(j) + 1, toValue(row.cells[j]));
}

// The line width of the new table alone: whatever the user had selected is let go first.
void setLineThickness(CommandHost& host, const ActiveDocument& active, const Table& table,
                      const NewTablePlan& plan) {
    if (!plan.lineThickness)
        return;
    host.stat("Catie meni tlousku cary");
    Selection selection = active.document.Selection();
    selection.Clear();
    selection.Add(table);
    selection.VisProperties().SetRealWidth(*plan.lineThickness, 1);
}

} // namespace

void createPartsTable(CommandHost& host, AutomationBackend& backend, std::string_view parameterText,
                      const PartsList& grid) {
    if (grid.empty())
        return;
    runCommand(host, "vytvareni tabulky", [&](CommandHost& h) {
        if (!passSessionTest(h, prologue::kDrawing))
            return;
        TableLayout layout = parseTableLayout(parameterText, WidthKey::FullTable);
        h.setBusyPointer(true);
        NewTablePlan plan = fullTablePlan(layout, grid);
        std::optional<ActiveDocument> active = openActiveDocument(h, backend, prologue::kDrawing);
        if (!active) {
            h.setBusyPointer(false); // the status first, then the normal pointer
            return;
        }
        DisplayRefreshOff refresh(backend.callMode(), active->application);
        Tables tables = activeViewTables(*active);
        const std::size_t steps = progressSteps(plan);
        h.setProgress(0, steps);
        Table table = addTable(h, tables, plan);
        TableComputeOff compute = TableComputeOff::newTable(backend.callMode(), table);
        format(h, table, plan, true);
        std::size_t done = static_cast<std::size_t>(plan.rows);
        for (const PlanRow& row : plan.partRows) {
            h.stat("Catie doplnuje radku " + ofRows(row.row, plan.rows));
            h.letPendingMessagesRun();
            writeRow(table, row);
            h.setProgress(++done, steps);
        }
        compute.restore();
        if (plan.failure)
            throw *plan.failure;
        setLineThickness(h, *active, table, plan);
        refresh.restore();
        h.stat("Tabulka vytvorena Ok ");
        h.setBusyPointer(false);
    });
}

void createOneRowTable(CommandHost& host, AutomationBackend& backend,
                       std::string_view parameterText, const PartsList& grid,
                       std::optional<std::size_t> current) {
    if (grid.empty())
        return;
    runCommand(host, "vytvareni tabulky radku", [&](CommandHost& h) {
        if (!passSessionTest(h, prologue::kDrawing))
            return;
        TableLayout layout = parseTableLayout(parameterText, WidthKey::OneRow);
        // The row is read where it is written, after the table stands.
        const PartsRow* row = findCurrentRow(grid, current);
        NewTablePlan plan = oneRowTablePlan(layout, row ? *row : PartsRow{});
        std::optional<ActiveDocument> active = openActiveDocument(h, backend, prologue::kDrawing);
        if (!active)
            return;
        DisplayRefreshOff refresh(backend.callMode(), active->application);
        Tables tables = activeViewTables(*active);
        Table table = addTable(h, tables, plan);
        TableComputeOff compute = TableComputeOff::newTable(backend.callMode(), table);
        format(h, table, plan, false);
        if (!row)
            throw noCurrentRowError();
        for (const PlanRow& part : plan.partRows)
            writeRow(table, part);
        compute.restore();
        setLineThickness(h, *active, table, plan);
        refresh.restore();
        h.stat("Tabulka vytvorena Ok ");
    });
}

} // namespace polozkar::catia
