#include "catia/commands/table_read_back.h"

#include "catia/commands/prologue.h"
#include "catia/commands/run_command.h"
#include "catia/facade/facade.h"
#include "core/read_back_text.h"
#include "core/table_import.h"

#include <optional>
#include <vector>

namespace polozkar::catia {

namespace {

// How far the common reading got.
struct ReadTable {
    bool ended = true; // no drawing, or nothing selected: no final status
    std::optional<Table> table;
    long rows = 0;
    long columns = 0;
    long selected = 0; // objects selected; the first is read
};

// headerOnlyTables: a table of one row is read too (its second row's height is not asked for).
ReadTable readParameters(CommandHost& host, AutomationBackend& backend,
                         std::string_view decimalSeparator, std::string& text3,
                         bool headerOnlyTables = false) {
    ReadTable out;
    std::optional<ActiveDocument> active = runPrologue(host, backend, prologue::kDrawing);
    if (!active)
        return out;
    Selection selection = active->document.Selection();
    out.selected = selection.Count();
    if (out.selected == 0) {
        host.stat("Nejsou vybrany zadny objekty");
        return out;
    }
    out.ended = false;
    const ReadBackText form{std::string(decimalSeparator)};
    text3.clear();
    double width = 0;
    selection.VisProperties().GetRealWidth(width);
    text3 += form.thickness(width);

    SelectedElement element = selection.Item(1);
    Object object = element.Value();
    if (element.Type() != DrawingTableType)
        return out;
    Table table(std::move(object));
    TextObject cell = table.GetCellObject(1, 1);
    text3 += form.fontName(cell.GetFontName(0, 0));
    text3 += form.fontSize(cell.GetFontSize(0, 0));
    text3 += form.cellText(cell.Text());
    out.columns = table.NumberOfColumns();
    text3 += form.columns(out.columns);
    out.rows = table.NumberOfRows();
    text3 += form.rows(out.rows);
    std::vector<double> widths;
    for (long k = 1; k <= out.columns; ++k)
        widths.push_back(table.GetColumnSize(k));
    text3 += form.widths(widths);
    text3 += form.row1Height(table.GetRowSize(1));
    if (out.rows >= 2 || !headerOnlyTables)
        text3 += form.row2Height(table.GetRowSize(2));
    std::vector<std::string> headers;
    for (long k = 1; k <= out.columns; ++k)
        headers.push_back(table.GetCellString(1, k));
    text3 += form.headers(headers);
    double x = table.X();
    text3 += form.position(x, table.Y());
    text3 += form.anchorPoint(table.AnchorPoint().toDouble());
    out.table = std::move(table);
    return out;
}

} // namespace

void readTableParameters(CommandHost& host, AutomationBackend& backend,
                         std::string_view decimalSeparator, std::string& text3) {
    runCommand(host, "nacitani parametru", [&](CommandHost& h) {
        ReadTable read = readParameters(h, backend, decimalSeparator, text3);
        if (!read.ended)
            h.stat("Nacteni parametru Ok");
    });
}

void readTableIntoGrid(CommandHost& host, AutomationBackend& backend,
                       std::string_view decimalSeparator, std::string& text3, PartsList& grid) {
    runCommand(host, "nacitani tabulky", [&](CommandHost& h) {
        ReadTable read = readParameters(h, backend, decimalSeparator, text3);
        if (read.ended)
            return;
        if (read.table) {
            const Table& table = *read.table;
            grid = importTable(
                read.rows, read.columns,
                [&](long r, long c) { return table.GetCellObject(r, c).Text(); },
                [&](long r) { h.stat("Nacteni radky:" + std::to_string(r)); });
        }
        h.stat("Nacteni tabulky Ok");
        h.showRowCount(grid.size());
    });
}

std::optional<SelectedTableParts> readSelectedTableParts(CommandHost& host,
                                                         AutomationBackend& backend,
                                                         std::string_view decimalSeparator) {
    std::optional<SelectedTableParts> parts;
    runCommand(host, "nacitani tabulky", [&](CommandHost& h) {
        std::string text3;
        ReadTable read = readParameters(h, backend, decimalSeparator, text3, true);
        if (read.ended)
            return;
        if (!read.table) {
            h.stat("Vybrany objekt neni tabulka");
            return;
        }
        if (read.columns != ColumnCount) {
            h.stat("Tabulka nema 7 sloupcu");
            return;
        }
        const Table& table = *read.table;
        PartsList rows = importTable(
            read.rows, read.columns,
            [&](long r, long c) { return table.GetCellObject(r, c).Text(); },
            [&](long r) { h.stat("Nacteni radky:" + std::to_string(r)); });
        parts = SelectedTableParts{std::move(rows), read.selected};
    });
    return parts;
}

} // namespace polozkar::catia
