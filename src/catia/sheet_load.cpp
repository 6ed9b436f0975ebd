#include "catia/sheet_load.h"

#include "catia/prologue.h"
#include "catia/run_command.h"

namespace polozkar::catia {

void loadSheetList(CommandHost& host, AutomationBackend& backend, SheetList& list,
                   const PartsList& parts) {
    if (parts.empty())
        return;
    runCommand(host, "nacitani listu", [&](CommandHost& h) {
        std::optional<ActiveDocument> active = runPrologue(h, backend, prologue::kDrawingStrict);
        if (!active)
            return;
        Sheets sheets = active->document.Sheets();
        SheetLoad load(list);
        h.stat("Nacitam Sheets");
        const long count = sheets.Count();
        for (long i = 1; i <= count; ++i) {
            Sheet sheet = sheets.Item(i);
            load.addSheet(sheet.Name());
            load.takeDetailFlag(sheet.IsDetail().toDouble());
        }
        h.stat(loadedStatus(list));
    });
}

} // namespace polozkar::catia
