#pragma once

#include "catia/automation/automation_backend.h"
#include "catia/commands/command_host.h"
#include "core/parts_row.h"

#include <cstddef>
#include <optional>

namespace polozkar::catia {

// "Export jako text" (Command6): the current grid row (0-based, none when no row has the
// focus) as six texts side by side in the active view. An empty grid ends it silently; it
// shows no waiting message and no message of success.
void exportRowAsTexts(CommandHost& host, AutomationBackend& backend, const PartsList& grid,
                      std::optional<std::size_t> current);

// "text" (Command8): the trial text "ahoj" at (100, 100) in the active view, then selected.
// It has the session test, the drawing test and the error exit of the other commands.
void addTrialText(CommandHost& host, AutomationBackend& backend);

} // namespace polozkar::catia
