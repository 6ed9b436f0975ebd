#pragma once

#include "core/parts_row.h"
#include "core/sheet_list.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar {

// Command33 "Schazi": how many sheets the parts list calls for (one per row with a sheet
// number, plus the assembly sheet with Check1) against the checked rows of the sheet list.
struct MissingSheets {
    std::string text7;  // needed - present as a whole number, possibly 0 or negative
    std::string status; // "Schazi:   listu " parts [" + sestava "] " - catie " present
};
// None when either list is empty.
std::optional<MissingSheets> countMissingSheets(const SheetList& list, const PartsList& parts,
                                                bool firstIsAssembly);

// The sheet list's length up to which rows are added: the drag's keys are four digits wide.
inline constexpr std::size_t kMaxSheetRows = 9999;

// Command32 "Udělej" in "Pridat Sheety": appends one checked row "Nový" for each whole number
// from 1 up to the leading number of count. Returns how many rows were added. Error 6, before
// any row is added, when the list would grow past kMaxSheetRows.
std::size_t addNewSheetRows(SheetList& list, std::string_view count);

// Command34 "Přesun Sheetu v Catii": for each row top to bottom, the 1-based position of the
// first of the drawing's sheets (named in their order) whose name is the row's CATIA name.
// Error -2147024809 naming the first row that matches no sheet ("Nový", test rows, rows of
// another drawing); error 9 for an empty list. Detail rows take part like any other row.
std::vector<long> planSheetReorder(const SheetList& list,
                                   std::span<const std::string> drawingSheets);

// Command29 "Sheet prehazovani": the caption is the detail flag of sheet 1 written as the
// automation runtime writes a Boolean.
std::string detailFlagText(double flag);

// Command31 "Sheet Vytvorit": the new sheet's name, the seconds since midnight as a
// single-precision number; CATIA is given the number and names the sheet with its text.
struct ClockSheetName {
    float seconds;
    std::string text;
};
ClockSheetName clockSheetName(std::chrono::duration<double> sinceMidnight);

} // namespace polozkar
