#pragma once

#include "catia/automation/automation_backend.h"
#include "catia/commands/command_host.h"
#include "core/parts_row.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace polozkar::catia {

// "Vytvorení" (Command11): the whole grid as a new table in the active view, laid out by the
// parameter text (read with "/sirka"), with the hourglass. An empty grid ends it silently.
void createPartsTable(CommandHost& host, AutomationBackend& backend, std::string_view parameterText,
                      const PartsList& grid);

// "Export 1 tabulky" (Command7): the current grid row (0-based, none when no row has the focus)
// as a new table of 2 rows and 6 columns, laid out by the parameter text read with "/sirka1".
void createOneRowTable(CommandHost& host, AutomationBackend& backend,
                       std::string_view parameterText, const PartsList& grid,
                       std::optional<std::size_t> current);

} // namespace polozkar::catia
