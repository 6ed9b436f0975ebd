#pragma once

#include "catia/automation/automation_backend.h"
#include "catia/commands/command_host.h"
#include "core/parts_row.h"

#include <cstddef>
#include <optional>

namespace polozkar::catia {

// "Export do tabulky" (Command16): the current grid row (0-based, none when no row has the
// focus) into row 2 of the selected table of 2 rows and 6 columns. An empty grid ends it
// silently.
void fillOneRowTable(CommandHost& host, AutomationBackend& backend, const PartsList& grid,
                     std::optional<std::size_t> current);

// "Exportovat do tabulky" (Command30): the whole grid into the bottom rows of the selected
// seven-column table, the rows above them down to row 2 emptied.
void fillPartsTable(CommandHost& host, AutomationBackend& backend, const PartsList& grid);

} // namespace polozkar::catia
