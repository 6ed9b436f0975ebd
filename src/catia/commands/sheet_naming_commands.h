#pragma once

#include "catia/automation/automation_backend.h"
#include "catia/commands/command_host.h"
#include "core/parts_row.h"
#include "core/sheet_list.h"

namespace polozkar::catia {

// Command23 "Přejmenuj Sheet v Catii": each checked row with a new name renames the sheet of
// its CATIA name, or adds a sheet of that name for a row "Nový"; status "Prejmenovano: " and
// the count. Nothing happens for an empty list. The list itself is not changed.
void renameSheetsInCatia(CommandHost& host, AutomationBackend& backend, const SheetList& list);

// Command24 "Sheet cislovani": asks "Rozsah listu" (default "1-" and 10 plus the parts with a
// sheet number) and names the sheets from position 1 on with the numbers of the range.
void numberSheetsByRange(CommandHost& host, AutomationBackend& backend, const PartsList& parts);

// Command25 "Sheet nazvy": asks "Je prvni sheet sestava?" and names the sheets from position 1
// on from the parts list. Nothing happens while the parts list is empty.
void nameSheetsByPosition(CommandHost& host, AutomationBackend& backend, const PartsList& parts);

} // namespace polozkar::catia
