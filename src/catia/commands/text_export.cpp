#include "catia/commands/text_export.h"

#include "catia/commands/current_row.h"
#include "catia/commands/plan_argument.h"
#include "catia/commands/prologue.h"
#include "catia/commands/run_command.h"
#include "catia/facade/facade.h"
#include "core/text_export.h"

namespace polozkar::catia {

namespace {

Texts activeViewTexts(const ActiveDocument& active) {
    return active.document.Sheets().ActiveSheet().Views().ActiveView().Texts();
}

} // namespace

void exportRowAsTexts(CommandHost& host, AutomationBackend& backend, const PartsList& grid,
                      std::optional<std::size_t> current) {
    if (grid.empty())
        return;
    runCommand(host, "exportu textu", [&](CommandHost& h) {
        std::optional<ActiveDocument> active = runPrologue(h, backend, prologue::kDrawingNoWait);
        if (!active)
            return;
        Texts texts = activeViewTexts(*active);
        RowTexts row = rowTexts(currentRow(grid, current));
        for (const PlacedText& placed : row.texts) {
            TextObject text = texts.Add(placed.text, placed.x, placed.y);
            text.SetFontName(0, 0, row.fontName);
            text.SetFontSize(0, 0, row.fontSize);
        }
    });
}

void addTrialText(CommandHost& host, AutomationBackend& backend) {
    runCommand(host, "vkladani textu", [&](CommandHost& h) {
        std::optional<ActiveDocument> active = runPrologue(h, backend, prologue::kDrawingNoWait);
        if (!active)
            return;
        TextObject text = activeViewTexts(*active).Add("ahoj", 100, 100);
        active->document.Selection().Add(text);
    });
}

} // namespace polozkar::catia
