#pragma once

#include "catia/automation/automation_backend.h"
#include "catia/commands/command_host.h"
#include "catia/commands/midnight_clock.h"
#include "core/parts_row.h"
#include "core/sheet_list.h"

namespace polozkar::catia {

// Command34 "Přesun Sheetu v Catii": the drawing's sheets take the order of the list's rows
// (each row's sheet looked up by its CATIA name, all passed to reorder_Sheets in one array),
// then the list is loaded again. Nothing happens while the parts list is empty; a row that
// names no sheet ends it through the error exit before the drawing is touched.
void reorderSheetsInCatia(CommandHost& host, AutomationBackend& backend, SheetList& list,
                          const PartsList& parts);

// Command29 "Sheet prehazovani": the caption becomes the detail flag of sheet 1 as text
// ("True"/"False"), then sheets 1 and 2 change places. Nothing happens while the parts list is
// empty.
void swapFirstSheets(CommandHost& host, AutomationBackend& backend, const PartsList& parts);

// Command31 "Sheet Vytvorit": adds a sheet named with the seconds since midnight, given to
// CATIA as a single-precision number.
void createClockSheet(CommandHost& host, AutomationBackend& backend, const MidnightClock& clock);

} // namespace polozkar::catia
