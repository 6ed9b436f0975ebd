#pragma once

#include "catia/automation/automation_backend.h"
#include "catia/commands/command_host.h"
#include "catia/commands/prologue.h"
#include "core/parts_row.h"

#include <functional>
#include <string_view>

namespace polozkar::catia {

// What a command does once its prologue has opened the active document.
using DrawingSteps = std::function<void(CommandHost&, const ActiveDocument&)>;

// Runs a command (runCommand, with `activity` naming it in errors): the prologue of its
// variant first; the steps run only when it gives the active document.
void runDrawingCommand(CommandHost& host, AutomationBackend& backend, std::string_view activity,
                       const PrologueVariant& variant, const DrawingSteps& steps);

// The same for a command on the grid's rows: with an empty grid it does not run at all.
void runDrawingCommand(CommandHost& host, AutomationBackend& backend, const PartsList& grid,
                       std::string_view activity, const PrologueVariant& variant,
                       const DrawingSteps& steps);

} // namespace polozkar::catia
