#pragma once

#include "catia/automation/automation_backend.h"
#include "catia/commands/command_host.h"
#include "core/parts_row.h"
#include "core/sheet_list.h"

namespace polozkar::catia {

// Command21 "Načíst Sheets z catie": the list becomes the sheets of the active drawing, in its
// order; detail sheets get the codes A0001, ... and stay unchecked, the others are checked.
// Nothing happens while the parts list is empty. Errors take the error exit; rows appended
// before the error stay.
void loadSheetList(CommandHost& host, AutomationBackend& backend, SheetList& list,
                   const PartsList& parts);

} // namespace polozkar::catia
