#include "catia/commands/sheet_order_commands.h"

#include "catia/commands/prologue.h"
#include "catia/commands/run_command.h"
#include "catia/commands/sheet_load.h"
#include "core/error.h"
#include "core/sheet_order.h"

#include <vector>

namespace polozkar::catia {

void reorderSheetsInCatia(CommandHost& host, AutomationBackend& backend, SheetList& list,
                          const PartsList& parts) {
    if (parts.empty())
        return;
    bool reordered = false;
    runCommand(host, "presunu listu", [&](CommandHost& h) {
        std::optional<ActiveDocument> active = runPrologue(h, backend, prologue::kDrawing);
        if (!active)
            return;
        Sheets sheets = active->document.Sheets();
        DrawingRoot root = active->document.DrawingRoot();
        if (list.rows.empty())
            throw Error(errc::SubscriptOutOfRange,
                        "Presun listu: seznam listu je prazdny, neni z ceho udelat poradi");
        h.stat("Nacitam Sheets");
        std::vector<Sheet> order;
        order.reserve(list.rows.size());
        for (const SheetRow& row : list.rows)
            order.push_back(sheets.Item(std::string_view(row.catiaName)));
        h.stat("Presouvam Sheets");
        root.reorder_Sheets(order);
        h.stat("Presouvani Ok");
        h.letPendingMessagesRun();
        reordered = true;
    });
    // The list shows the drawing's new order: the load runs as a command of its own.
    if (reordered)
        loadSheetList(host, backend, list, parts);
}

void swapFirstSheets(CommandHost& host, AutomationBackend& backend, const PartsList& parts) {
    if (parts.empty())
        return;
    runCommand(host, "prehozeni listu", [&](CommandHost& h) {
        std::optional<ActiveDocument> active = runPrologue(h, backend, prologue::kDrawing);
        if (!active)
            return;
        Sheets sheets = active->document.Sheets();
        DrawingRoot root = active->document.DrawingRoot();
        Sheet first = sheets.Item(1);
        Sheet second = sheets.Item(2);
        h.setCaption(detailFlagText(first.IsDetail().toDouble()));
        root.reorder_Sheets(std::vector<Sheet>{second, first});
    });
}

void createClockSheet(CommandHost& host, AutomationBackend& backend, const MidnightClock& clock) {
    runCommand(host, "vytvoreni listu", [&](CommandHost& h) {
        std::optional<ActiveDocument> active =
            runPrologue(h, backend, prologue::kDrawingStrictNoSession);
        if (!active)
            return;
        active->document.Sheets().Add(clockSheetName(clock()).seconds);
    });
}

} // namespace polozkar::catia
