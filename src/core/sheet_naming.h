#pragma once

#include "core/parts_row.h"
#include "core/sheet_list.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar {

// Error 6 naming the command when the count numbers from first on are not all distinct finite
// numbers (infinite, or past 2^53 where a double skips whole numbers). Nothing for count <= 0.
void checkSheetNumbers(std::string_view command, double first, long long count);

// Command20 "Udělej" in "Číslovat Sheet od": the checked rows get the numbers from the leading
// number of firstNumber on, as their new names, written as the regional settings write numbers
// (decimalSeparator). Returns the status "Ocislovano: " with the last number given, or none for
// an empty list. Error 6 (checkSheetNumbers), before any row changes.
std::optional<std::string> numberCheckedSheets(SheetList& list, std::string_view firstNumber,
                                               std::string_view decimalSeparator);

// How many names "Jména z tabulky" holds; later names and later checked rows are left alone.
inline constexpr std::size_t kPartsNameTableSize = 500;

// Command22 "Udělej" in "Jména z tabulky": the checked rows get, in turn, "1.Sestava" when the
// first sheet is the assembly sheet (Check1), then "2.", "3.", ... with the names of the
// parts-list rows that have a sheet number; checked rows beyond the names get an empty name.
// Returns the status "Pojmenovano: " with the count of named rows, or none for an empty list.
std::optional<std::string> nameSheetsFromPartsList(SheetList& list, const PartsList& parts,
                                                   bool firstIsAssembly);

// Command23 "Přejmenuj Sheet v Catii": one step per checked row with a new name, top to bottom.
struct SheetRenameStep {
    enum class Kind {
        Add,   // the row is "Nový": a new sheet named newName
        Rename // the sheet named catiaName gets newName
    };
    Kind kind;
    std::string catiaName;
    std::string newName; // as typed: a name that reads as a number stays that text
    bool operator==(const SheetRenameStep&) const = default;
};
std::vector<SheetRenameStep> planSheetRename(const SheetList& list);
// "Prejmenovano: " followed by the count of handled rows.
std::string renamedStatus(std::size_t handled);

// A name for the sheet at a 1-based position of the drawing.
struct SheetPositionName {
    long position;
    std::string name;
    bool operator==(const SheetPositionName&) const = default;
};

// Command24 "Sheet cislovani": the default answer "1-" followed by 10 plus the count of
// parts-list rows with a sheet number.
std::string defaultSheetRange(const PartsList& parts);

inline constexpr std::string_view kWrongRangeStatus = "Spatny pocet listu";

// The answer to "Rozsah listu".
struct SheetRangeAnswer {
    enum class Kind {
        Cancel, // empty answer: the command ends without a message
        Wrong,  // not two parts around one "-": status kWrongRangeStatus
        Range
    };
    Kind kind = Kind::Cancel;
    double first = 0;    // leading number of the part before "-"
    long long count = 0; // last - first + 1 rounded half to even; 0 or less names nothing
};
SheetRangeAnswer parseSheetRange(std::string_view answer);

// The number that names the sheet at the 1-based position j of the range: first + j - 1.
double rangeSheetNumber(const SheetRangeAnswer& range, long long position);

enum class YesNoCancel { Yes, No, Cancel };

// How many names "Sheet nazvy" holds; more ends the command before any sheet is renamed.
inline constexpr std::size_t kPositionNameTableSize = 100;

// Command25 "Sheet nazvy", answered "Je prvni sheet sestava?": Yes gives "1.Sestava", then each
// parts-list row with a sheet number its grid place + 1, ".", its name; No the same with the
// grid place itself. The sheets 1, 2, ... take these names up to the drawing's sheet count,
// which is asked only once the names are all there. None on Cancel; Error 9 when there are more
// names than the table holds.
std::optional<std::vector<SheetPositionName>>
planNamesByPosition(const PartsList& parts, YesNoCancel answer,
                    const std::function<long()>& sheetCount);

} // namespace polozkar
