#pragma once

#include "catia/automation/automation_backend.h"
#include "catia/commands/command_host.h"
#include "core/parts_row.h"

#include <optional>
#include <string>
#include <string_view>

namespace polozkar::catia {

// "Parametry" (Command10): the layout of the selected table as the read-back text into text3
// (Text3), numbers written with the regional decimal separator. Text3 is emptied once
// something is selected and then grows line by line, so an error leaves the lines read so far.
void readTableParameters(CommandHost& host, AutomationBackend& backend,
                         std::string_view decimalSeparator, std::string& text3);

// "Tabulka" (Command9): the same, then the parts of a selected seven-column table into the
// grid, from the bottom row up. The grid is replaced only once the whole table has been read:
// an error on the way leaves it as it was. A table of another column count empties it.
void readTableIntoGrid(CommandHost& host, AutomationBackend& backend,
                       std::string_view decimalSeparator, std::string& text3, PartsList& grid);

// What a comparison read of the selection: the parts of its first object.
struct SelectedTableParts {
    PartsList parts;
    long selected = 0; // the number of objects selected
};

// The parts of the first selected object, a seven-column table, read as "Tabulka" reads them,
// with the same calls and statuses, for a comparison: Text3, the grid and the row count stay as
// they are. A table of its header alone is read as well (no parts): its second row's height,
// which "Tabulka" asks for, is not asked for. None when the command ended before (no drawing,
// nothing selected, an error: the status tells) or the selection is no table of seven columns
// ("Vybrany objekt neni tabulka", "Tabulka nema 7 sloupcu").
std::optional<SelectedTableParts> readSelectedTableParts(CommandHost& host,
                                                         AutomationBackend& backend,
                                                         std::string_view decimalSeparator);

} // namespace polozkar::catia
