#include "catia/commands/sheet_load.h"

#include "catia/commands/drawing_command.h"
#include "catia/commands/fast_path_switches.h"
#include "core/error.h"
#include "core/sheet_order.h"

#include <algorithm>

namespace polozkar::catia {

void loadSheetList(CommandHost& host, AutomationBackend& backend, SheetList& list,
                   const PartsList& parts) {
    auto readSheets = [&](CommandHost& h, const ActiveDocument& active) {
        DisplayRefreshOff refresh(backend.callMode(), active.application);
        Sheets sheets = active.document.Sheets();
        SheetLoad load(list);
        h.stat("Nacitam Sheets");
        const long count = sheets.Count();
        // The drag's sort keys hold four digits: a longer list is refused as "Pridat Sheety"
        // refuses it (the list is emptied, as by any failed load).
        if (count > static_cast<long>(kMaxSheetRows))
            throw Error(errc::Overflow, "Nacteni listu: vykres ma " + std::to_string(count) +
                                            " listu, seznam listu pojme nejvyse " +
                                            std::to_string(kMaxSheetRows) + " radku");
        const std::size_t steps = static_cast<std::size_t>(std::max(count, 0L));
        h.setProgress(0, steps);
        for (long i = 1; i <= count; ++i) {
            Sheet sheet = sheets.Item(i);
            load.addSheet(sheet.Name());
            load.takeDetailFlag(sheet.IsDetail().toDouble());
            h.setProgress(static_cast<std::size_t>(i), steps);
        }
        refresh.restore();
        h.stat(loadedStatus(list));
    };
    runDrawingCommand(host, backend, parts, "nacitani listu", prologue::kDrawingStrict, readSheets);
}

} // namespace polozkar::catia
