#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar {

// CATIA name of a row that stands for a sheet still to be created.
inline constexpr std::string_view kNewSheetName = "Nový";

// One row of the sheet list.
struct SheetRow {
    std::string catiaName;  // "Catia": the name by which the commands find the sheet
    std::string newName;    // "Přejmenovaní": the name the sheet is to get
    std::string sortKey;    // the hidden third column, written by the drag
    std::string detailCode; // A0001, A0002, ... for a detail sheet, else empty
    bool checked = false;
    bool selected = false;

    bool isDetail() const { return !detailCode.empty(); }
    bool operator==(const SheetRow&) const = default;
};

// Between a press and the following release over the list.
struct SheetDrag {
    std::optional<std::size_t> pressed; // the row under the pointer at the press
    std::size_t position = 0;           // 1-based place of the first row of its name; 0: detail
    bool operator==(const SheetDrag&) const = default;
};

// The sheet list with its selection, focus and drag state.
struct SheetList {
    std::vector<SheetRow> rows;
    std::optional<std::size_t> focus; // the row that has the focus
    SheetDrag drag;
    bool operator==(const SheetList&) const = default;
};

// The automation interface reports a detail sheet as True, which is -1 as a number: any
// non-zero flag marks a detail sheet.
bool isDetailFlag(double flag);

// The load command's steps, one sheet at a time in CATIA's order: the constructor empties the
// list; then for each sheet addSheet(name) and takeDetailFlag(flag). A failure between the
// steps leaves the rows added so far, the last one unchecked and without a detail code.
class SheetLoad {
public:
    explicit SheetLoad(SheetList& list);
    void addSheet(std::string name);
    // Of the sheet added last: a detail sheet gets the next detail code, any other is checked.
    void takeDetailFlag(double flag);

private:
    SheetList& m_list;
    long long m_details = 0;
};

struct LoadedSheet {
    std::string name;
    double detailFlag = 0;
};

// The whole load at once; returns the status "Sheets nacteny: " followed by the row count.
std::string loadSheets(SheetList& list, std::span<const LoadedSheet> sheets);
std::string loadedStatus(const SheetList& list);

// The row the click, Enter in Text5 and "Smazat" act on: the focused row when it is selected.
std::optional<std::size_t> currentSheetRow(const SheetList& list);

// Enter in Text5 or Command28: the current row's new name becomes text without leading and
// trailing spaces. False when there is no current row.
bool applyNewName(SheetList& list, std::string_view text);

// toggled already holds the state the user gave it: every selected row takes that state, then
// every row with a detail code is unchecked.
void propagateSheetCheck(SheetList& list, std::size_t toggled);

// "Pridat": appends a checked row "Nový"; returns its index (to scroll it into view).
std::size_t addNewSheetRow(SheetList& list);

// "Smazat": removes the current row (one row, even when several are selected).
bool deleteCurrentSheetRow(SheetList& list);

// Empties the list, its focus and its drag state.
void clearSheets(SheetList& list);

// "Sheet generovat": the list becomes ten unchecked rows "test 1" to "test 10".
void fillTestRows(SheetList& list);

} // namespace polozkar
