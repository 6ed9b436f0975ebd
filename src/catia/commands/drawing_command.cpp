#include "catia/commands/drawing_command.h"

#include "catia/commands/run_command.h"

#include <optional>

namespace polozkar::catia {

void runDrawingCommand(CommandHost& host, AutomationBackend& backend, std::string_view activity,
                       const PrologueVariant& variant, const DrawingSteps& steps) {
    runCommand(host, activity, [&](CommandHost& h) {
        std::optional<ActiveDocument> active = runPrologue(h, backend, variant);
        if (active)
            steps(h, *active);
    });
}

void runDrawingCommand(CommandHost& host, AutomationBackend& backend, const PartsList& grid,
                       std::string_view activity, const PrologueVariant& variant,
                       const DrawingSteps& steps) {
    if (grid.empty())
        return;
    runDrawingCommand(host, backend, activity, variant, steps);
}

} // namespace polozkar::catia
