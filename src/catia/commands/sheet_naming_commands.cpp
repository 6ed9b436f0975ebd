#include "catia/commands/sheet_naming_commands.h"

#include "catia/commands/drawing_command.h"
#include "catia/commands/fast_path_switches.h"
#include "core/sheet_naming.h"

namespace polozkar::catia {

void renameSheetsInCatia(CommandHost& host, AutomationBackend& backend, const SheetList& list) {
    if (list.rows.empty())
        return;
    auto rename = [&](CommandHost& h, const ActiveDocument& active) {
        h.stat("Prejmenovavam Sheets");
        DisplayRefreshOff refresh(backend.callMode(), active.application);
        Sheets sheets = active.document.Sheets();
        const std::vector<SheetRenameStep> steps = planSheetRename(list);
        std::size_t handled = 0;
        h.setProgress(0, steps.size());
        for (const SheetRenameStep& step : steps) {
            if (step.kind == SheetRenameStep::Kind::Add)
                sheets.Add(step.newName);
            else
                sheets.Item(std::string_view(step.catiaName)).setName(step.newName);
            h.setProgress(++handled, steps.size());
        }
        refresh.restore();
        h.stat(renamedStatus(handled));
    };
    runDrawingCommand(host, backend, "prejmenovani listu", prologue::kDrawingStrict, rename);
}

void numberSheetsByRange(CommandHost& host, AutomationBackend& backend, const PartsList& parts) {
    auto number = [&](CommandHost& h, const ActiveDocument& active) {
        SheetRangeAnswer range =
            parseSheetRange(h.inputBox("Rozsah listu", defaultSheetRange(parts)));
        if (range.kind == SheetRangeAnswer::Kind::Cancel)
            return;
        if (range.kind == SheetRangeAnswer::Kind::Wrong) {
            h.stat(std::string(kWrongRangeStatus));
            return;
        }
        if (range.count <= 0)
            return;
        checkSheetNumbers("Sheet cislovani", range.first, range.count);
        DisplayRefreshOff refresh(backend.callMode(), active.application);
        Sheets sheets = active.document.Sheets();
        // The sheet count is asked before every sheet; the name is given as the number itself,
        // and CATIA names the sheet with its text.
        for (long long j = 1; j <= range.count; ++j) {
            if (j > sheets.Count())
                break;
            sheets.Item(static_cast<long>(j)).setName(rangeSheetNumber(range, j));
        }
        refresh.restore();
    };
    runDrawingCommand(host, backend, "cislovani listu", prologue::kDrawingExactCaseNoWait, number);
}

void nameSheetsByPosition(CommandHost& host, AutomationBackend& backend, const PartsList& parts) {
    auto name = [&](CommandHost& h, const ActiveDocument& active) {
        const Answer answer = h.ask("Je prvni sheet sestava?", Buttons::YesNoCancel);
        if (answer == Answer::Cancel)
            return;
        DisplayRefreshOff refresh(backend.callMode(), active.application);
        Sheets sheets;
        std::optional<std::vector<SheetPositionName>> names = planNamesByPosition(
            parts, answer == Answer::Yes ? YesNoCancel::Yes : YesNoCancel::No, [&] {
                sheets = active.document.Sheets();
                return sheets.Count();
            });
        if (names)
            for (const SheetPositionName& n : *names)
                sheets.Item(n.position).setName(n.name);
        refresh.restore();
    };
    runDrawingCommand(host, backend, parts, "pojmenovani listu", prologue::kDrawingStrictNoSession,
                      name);
}

} // namespace polozkar::catia
