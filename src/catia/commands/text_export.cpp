#include "catia/commands/text_export.h"

#include "catia/commands/current_row.h"
#include "catia/commands/drawing_command.h"
#include "catia/commands/fast_path_switches.h"
#include "catia/commands/plan_argument.h"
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
    auto exportRow = [&](CommandHost&, const ActiveDocument& active) {
        DisplayRefreshOff refresh(backend.callMode(), active.application);
        Texts texts = activeViewTexts(active);
        RowTexts row = rowTexts(currentRow(grid, current));
        for (const PlacedText& placed : row.texts) {
            TextObject text = texts.Add(placed.text, placed.x, placed.y);
            text.SetFontName(0, 0, row.fontName);
            text.SetFontSize(0, 0, row.fontSize);
        }
        refresh.restore();
    };
    runDrawingCommand(host, backend, grid, "exportu textu", prologue::kDrawingNoWait, exportRow);
}

void addTrialText(CommandHost& host, AutomationBackend& backend) {
    auto addText = [](CommandHost&, const ActiveDocument& active) {
        TextObject text = activeViewTexts(active).Add("ahoj", 100, 100);
        active.document.Selection().Add(text);
    };
    runDrawingCommand(host, backend, "vkladani textu", prologue::kDrawingNoWait, addText);
}

} // namespace polozkar::catia
