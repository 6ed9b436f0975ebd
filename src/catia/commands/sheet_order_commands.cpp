#include "catia/commands/sheet_order_commands.h"

#include "catia/commands/drawing_command.h"
#include "catia/commands/fast_path_switches.h"
#include "catia/commands/sheet_load.h"
#include "core/error.h"
#include "core/sheet_order.h"

#include <vector>

namespace polozkar::catia {

void reorderSheetsInCatia(CommandHost& host, AutomationBackend& backend, SheetList& list,
                          const PartsList& parts) {
    bool reordered = false;
    auto reorder = [&](CommandHost& h, const ActiveDocument& active) {
        Sheets sheets = active.document.Sheets();
        DrawingRoot root = active.document.DrawingRoot();
        if (list.rows.empty())
            throw Error(errc::SubscriptOutOfRange,
                        "Presun listu: seznam listu je prazdny, neni z ceho udelat poradi");
        h.stat("Nacitam Sheets");
        DisplayRefreshOff refresh(backend.callMode(), active.application);
        std::vector<Sheet> order;
        order.reserve(list.rows.size());
        for (const SheetRow& row : list.rows)
            order.push_back(sheets.Item(std::string_view(row.catiaName)));
        h.stat("Presouvam Sheets");
        root.reorder_Sheets(order);
        refresh.restore();
        h.stat("Presouvani Ok");
        h.letPendingMessagesRun();
        reordered = true;
    };
    runDrawingCommand(host, backend, parts, "presunu listu", prologue::kDrawing, reorder);
    // The list shows the drawing's new order: the load runs as a command of its own.
    if (reordered)
        loadSheetList(host, backend, list, parts);
}

void swapFirstSheets(CommandHost& host, AutomationBackend& backend, const PartsList& parts) {
    auto swap = [&](CommandHost& h, const ActiveDocument& active) {
        Sheets sheets = active.document.Sheets();
        DrawingRoot root = active.document.DrawingRoot();
        Sheet first = sheets.Item(1);
        Sheet second = sheets.Item(2);
        h.setCaption(detailFlagText(first.IsDetail().toDouble()));
        root.reorder_Sheets(std::vector<Sheet>{second, first});
    };
    runDrawingCommand(host, backend, parts, "prehozeni listu", prologue::kDrawing, swap);
}

void createClockSheet(CommandHost& host, AutomationBackend& backend, const MidnightClock& clock) {
    auto addSheet = [&](CommandHost&, const ActiveDocument& active) {
        active.document.Sheets().Add(clockSheetName(clock()).seconds);
    };
    runDrawingCommand(host, backend, "vytvoreni listu", prologue::kDrawingStrictNoSession,
                      addSheet);
}

} // namespace polozkar::catia
