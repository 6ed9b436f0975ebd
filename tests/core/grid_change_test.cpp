#include "core/grid_change.h"
#include "core/grid_ops.h"
#include "core/row_move.h"
#include "core/sheet_numbering.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace polozkar {
namespace {

// Rows named by the letters of names, positioned 0001, 0002, ...
PartsList lettered(const std::string& names) {
    PartsList rows;
    for (char c : names) {
        PartsRow row;
        row.cells[ColName] = std::string(1, c);
        row.cells[ColPosition] = formatPosition(static_cast<long long>(rows.size()) + 1);
        row.cells[ColCount] = "1";
        rows.push_back(row);
    }
    return rows;
}

// Every kind of edit the grid makes, from before to after: the change taken between them takes
// the edit back and does it again, as often as asked, and holds only what the edit changed.
TEST(GridChange, SwapsTakeEveryKindOfEditBackAndDoItAgain) {
    const PartsList abcde = lettered("ABCDE");
    const struct {
        const char* what;
        PartsList before;
        std::function<void(PartsList&)> edit;
        bool movesRows;
        std::size_t heldTexts;
    } cases[] = {
        {"nothing", abcde, [](PartsList&) {}, false, 0},
        {"one cell", abcde, [](PartsList& r) { r[2].cells[ColMaterial] = "S235"; }, false, 1},
        {"a tick", abcde, [](PartsList& r) { r[4].checked = true; }, false, 0},
        {"a tick with renumbering", abcde,
         [](PartsList& r) {
             r[1].checked = r[3].checked = true;
             renumberSheets(r);
         },
         false, 2},
        {"a drag", abcde, [](PartsList& r) { moveRow(r, 1, 3, nullptr); }, false, 3},
        {"a row added", abcde, [](PartsList& r) { addRow(r); }, true, 0},
        {"a row added to none", {}, [](PartsList& r) { addRow(r); }, true, 0},
        {"the first row deleted", abcde, [](PartsList& r) { deleteRow(r, 0); }, true, 7 + 4},
        {"the last row deleted", abcde, [](PartsList& r) { deleteRow(r, 4); }, true, 7},
        {"rows deleted apart", abcde,
         [](PartsList& r) {
             const std::size_t doomed[] = {1, 3};
             deleteRows(r, doomed);
         },
         true, 7 + 7 + 3},
        {"a longer list loaded", abcde, [](PartsList& r) { r = lettered("VWXYZQ"); }, true, 5 * 2},
        {"a shorter list loaded", abcde, [](PartsList& r) { r = lettered("XY"); }, true,
         3 * 7 + 2 * 2},
        {"the grid emptied", abcde, [](PartsList& r) { r.clear(); }, true, 5 * 7},
    };
    for (const auto& c : cases) {
        PartsList grid = c.before;
        c.edit(grid);
        const PartsList after = grid;
        GridChange change = GridChange::between(c.before, after);
        EXPECT_EQ(change.empty(), c.before == after) << c.what;
        EXPECT_EQ(change.movesRows(), c.movesRows) << c.what;
        EXPECT_EQ(change.heldTexts(), c.heldTexts) << c.what;
        for (int round = 0; round < 2; ++round) {
            change.swapWith(grid);
            EXPECT_EQ(grid, c.before) << c.what << ", undo " << round;
            change.swapWith(grid);
            EXPECT_EQ(grid, after) << c.what << ", redo " << round;
        }
    }
}

// A combo value applied keeps the old texts of the rows it changed, not of its whole block.
TEST(GridChange, OfColumnHoldsTheCellsThatDiffer) {
    PartsList grid = lettered("ABCDE");
    grid[3].cells[ColSize] = "M6";
    const PartsList before = grid;
    const std::size_t selected[] = {1, 3};
    applyToSelected(grid, selected, ColSize, "M6");
    GridChange change = GridChange::ofColumn(ColSize, 1, {"", "", "M6"}, grid);
    EXPECT_EQ(change.heldTexts(), 1u);
    EXPECT_EQ(change.firstRow(), 1u);
    EXPECT_EQ(change.lastRow(), 1u);
    const PartsList after = grid;
    change.swapWith(grid);
    EXPECT_EQ(grid, before);
    change.swapWith(grid);
    EXPECT_EQ(grid, after);
}

} // namespace
} // namespace polozkar
