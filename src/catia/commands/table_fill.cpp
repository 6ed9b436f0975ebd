#include "catia/commands/table_fill.h"

#include "catia/commands/current_row.h"
#include "catia/commands/drawing_command.h"
#include "catia/commands/fast_path_switches.h"
#include "catia/commands/plan_argument.h"
#include "catia/facade/facade.h"
#include "core/table_fill.h"
#include "core/table_import.h"

#include <string>

namespace polozkar::catia {

namespace {

// The opening both commands share after the prologue: the selected table, or none after the
// status that says why.
std::optional<Table> selectedTable(CommandHost& host, const ActiveDocument& active) {
    Selection selection = active.document.Selection();
    if (selection.Count() == 0) {
        host.stat("Nejsou vybrany zadny objekty");
        return std::nullopt;
    }
    SelectedElement element = selection.Item(1);
    Object object = element.Value();
    if (element.Type() != DrawingTableType) {
        host.stat("Spatny vyber");
        return std::nullopt;
    }
    return Table(std::move(object));
}

} // namespace

void fillOneRowTable(CommandHost& host, AutomationBackend& backend, const PartsList& grid,
                     std::optional<std::size_t> current) {
    auto fillRow = [&](CommandHost& h, const ActiveDocument& active) {
        std::optional<Table> table = selectedTable(h, active);
        if (!table)
            return;
        long columns = table->NumberOfColumns();
        long rows = table->NumberOfRows();
        if (!fitsOneRowTable(rows, columns)) {
            h.stat("spatna velikost tabulky");
            return;
        }
        h.stat("Vyplnovani tabulky ");
        h.setProgress(0, 1);
        PlanRow row = oneRowFill(currentRow(grid, current));
        TableComputeOff compute = TableComputeOff::existingTable(backend.callMode(), *table);
        for (std::size_t j = 0; j < row.cells.size(); ++j)
            table->SetCellString(row.row, static_cast<long>(j) + 1, toValue(row.cells[j]));
        compute.restore();
        h.setProgress(1, 1);
        h.stat("Vlozeni dat Ok");
    };
    runDrawingCommand(host, backend, grid, "vyplnovani tabulky radku", prologue::kDrawing, fillRow);
}

void fillPartsTable(CommandHost& host, AutomationBackend& backend, const PartsList& grid) {
    auto fillTable = [&](CommandHost& h, const ActiveDocument& active) {
        std::optional<Table> table = selectedTable(h, active);
        if (!table)
            return;
        long rows = table->NumberOfRows();
        long columns = table->NumberOfColumns();
        std::optional<std::vector<FillRow>> fill = partsTableFill(rows, columns, grid);
        if (!fill) {
            h.stat("spatna velikost tabulky");
            return;
        }
        DisplayRefreshOff refresh(backend.callMode(), active.application);
        TableComputeOff compute = TableComputeOff::existingTable(backend.callMode(), *table);
        h.stat("Vyplnovani tabulky ");
        std::size_t done = 0;
        h.setProgress(done, fill->size());
        for (const FillRow& row : *fill) {
            const std::string place = std::to_string(row.row) + "/";
            for (std::size_t j = 0; j < row.cells.size(); ++j) {
                const long column = static_cast<long>(j) + 1;
                table->SetCellString(row.row, column, toValue(row.cells[j]));
                if (row.emptied)
                    h.stat("Mazani tabulky " + place + std::to_string(column));
            }
            if (!row.emptied)
                h.stat("Vyplnovani tabulky " + place);
            h.setProgress(++done, fill->size());
        }
        compute.restore();
        refresh.restore();
        h.stat("Vlozeni dat Ok");
    };
    runDrawingCommand(host, backend, grid, "vyplnovani tabulky", prologue::kDrawing, fillTable);
}

} // namespace polozkar::catia
