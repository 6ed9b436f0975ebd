#include "core/grid_ops.h"
#include "core/parts_list_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace polozkar {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Rows named by the letters of names, positioned 0001, 0002, ...
PartsList lettered(const std::string& names) {
    PartsList rows;
    for (char c : names) {
        PartsRow row;
        row.cells[ColName] = std::string(1, c);
        row.cells[ColPosition] = formatPosition(static_cast<long long>(rows.size()) + 1);
        rows.push_back(row);
    }
    return rows;
}

std::string namesOf(const PartsList& rows) {
    std::string s;
    for (const PartsRow& r : rows)
        s += r.name();
    return s;
}

std::vector<std::string> column(const PartsList& rows, Column c) {
    std::vector<std::string> out;
    for (const PartsRow& r : rows)
        out.push_back(r.cells[c]);
    return out;
}

std::vector<std::string> sequentialPositions(std::size_t n) {
    std::vector<std::string> out;
    for (std::size_t i = 1; i <= n; ++i)
        out.push_back(formatPosition(static_cast<long long>(i)));
    return out;
}

struct MoveCase {
    const char* what;
    std::size_t pressed;
    std::size_t target;
    const char* expected;
};

TEST(MoveRow, PressedRowTakesTheTargetsPlace) {
    const MoveCase cases[] = {
        {"B onto D", 1, 3, "ACDBE"},        {"D onto B", 3, 1, "ADBCE"},
        {"B onto C", 1, 2, "ACBDE"},        {"C onto B", 2, 1, "ACBDE"},
        {"first onto last", 0, 4, "BCDEA"}, {"last onto first", 4, 0, "EABCD"},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        PartsList rows = lettered("ABCDE");
        EXPECT_TRUE(moveRow(rows, c.pressed, c.target));
        EXPECT_EQ(namesOf(rows), c.expected);
        EXPECT_EQ(column(rows, ColPosition), sequentialPositions(5));
    }
}

TEST(MoveRow, ReportsWhereEachRowCameFrom) {
    PartsList rows = lettered("ABCDE");
    RowOrigins origins;
    ASSERT_TRUE(moveRow(rows, 1, 3, &origins));
    EXPECT_THAT(origins, ElementsAre(0u, 2u, 3u, 1u, 4u));
}

TEST(MoveRow, SheetNumbersFollowTheNewOrder) {
    PartsList rows = lettered("ABCDE");
    rows[1].checked = true; // B
    rows[4].checked = true; // E
    renumberSheets(rows);
    ASSERT_TRUE(moveRow(rows, 1, 3));
    EXPECT_EQ(namesOf(rows), "ACDBE");
    EXPECT_THAT(column(rows, ColSheet), ElementsAre("", "", "", "2", "3"));
}

TEST(MoveRow, InvalidReleaseChangesNothing) {
    const struct {
        const char* what;
        std::size_t rowCount;
        std::size_t pressed;
        std::size_t target;
    } cases[] = {
        {"release on the pressed row", 5, 2, 2},
        {"release below the last row", 5, 1, 5},
        {"press below the last row", 5, 7, 1},
        {"empty grid", 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PartsList rows = lettered(std::string("ABCDE").substr(0, c.rowCount));
        // A stale sheet number shows that no renumbering ran either.
        for (PartsRow& r : rows)
            r.cells[ColSheet] = "stale";
        const PartsList before = rows;
        EXPECT_FALSE(moveRow(rows, c.pressed, c.target));
        EXPECT_EQ(rows, before);
    }
}

TEST(MoveRow, RowsWithTheSameNameMoveIndependently) {
    PartsList rows = lettered("XYXZ");
    rows[0].cells[ColMaterial] = "first";
    rows[2].cells[ColMaterial] = "second";
    ASSERT_TRUE(moveRow(rows, 2, 0));
    EXPECT_EQ(namesOf(rows), "XXYZ");
    EXPECT_THAT(column(rows, ColMaterial), ElementsAre("second", "first", "", ""));
}

TEST(MoveRow, HandEditedPositionsReorderTheWholeGridByTheKeys) {
    const struct {
        const char* what;
        std::vector<std::string> positions; // of the rows A, B, C, ...
        std::size_t pressed;
        std::size_t target;
        const char* expected;
    } cases[] = {
        // A and B swap although neither takes part in the move.
        {"out of order", {"0002", "0001", "0003", "0004"}, 2, 3, "BADC"},
        {"duplicate, pressed goes above", {"0001", "0001", "0002"}, 2, 0, "CAB"},
        {"duplicate, pressed goes below", {"0001", "0001", "0002"}, 0, 2, "BCA"},
        // Equal keys keep their grid order.
        {"all equal", {"7", "7", "7", "7"}, 3, 1, "DABC"},
        // Without positions a row dragged downwards goes to the end.
        {"empty positions", {"", "", ""}, 0, 1, "BCA"},
        {"free text", {"b", "a", "c"}, 2, 0, "BCA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PartsList rows = lettered(std::string("ABCDEFG").substr(0, c.positions.size()));
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].cells[ColPosition] = c.positions[i];
        ASSERT_TRUE(moveRow(rows, c.pressed, c.target));
        EXPECT_EQ(namesOf(rows), c.expected);
        EXPECT_EQ(column(rows, ColPosition), sequentialPositions(rows.size()));
    }
}

TEST(MoveRow, KeysAreComparedAsTextAcrossTheFourDigitBoundary) {
    // In grids of 10,000 rows and more the five-digit position "10000" sorts as text between
    // "0999" and "1000", so every move lifts the 10,000th row to place 1,000.
    PartsList rows(10'000);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].cells[ColName] = std::to_string(i + 1);
        rows[i].cells[ColPosition] = formatPosition(static_cast<long long>(i) + 1);
    }
    ASSERT_TRUE(moveRow(rows, 4, 2));
    EXPECT_EQ(rows[2].name(), "5");
    EXPECT_EQ(rows[4].name(), "4");
    EXPECT_EQ(rows[998].name(), "999");
    EXPECT_EQ(rows[999].name(), "10000");
    EXPECT_EQ(rows[1000].name(), "1000");
    EXPECT_EQ(rows.back().name(), "9999");
    EXPECT_EQ(rows.back().cells[ColPosition], "10000");
}

TEST(MoveRow, NineRowsAndMoreKeepTheirOrderOverTheTwoDigitPositions) {
    PartsList rows = generatorRows(); // A..J, 0001..0010
    ASSERT_TRUE(moveRow(rows, 9, 1));
    EXPECT_EQ(namesOf(rows), "AJBCDEFGHI");
    ASSERT_TRUE(moveRow(rows, 0, 9));
    EXPECT_EQ(namesOf(rows), "JBCDEFGHIA");
}

struct CheckCase {
    const char* what;
    std::vector<bool> checked; // state before; the toggled row already holds its new state
    std::size_t toggled;
    std::vector<std::size_t> selected;
    std::vector<std::string> sheets;
};

TEST(PropagateCheck, SelectedRowsTakeTheToggledStateAndSheetsAreRenumbered) {
    const CheckCase cases[] = {
        {"only row 3 selected", {false, true, true, true, false}, 2, {2}, {"", "2", "3", "4", ""}},
        {"row 1 selected instead",
         {false, true, true, true, false},
         2,
         {0},
         {"2", "3", "4", "5", ""}},
        {"unselected row with three others selected",
         {false, false, true, false, false},
         2,
         {0, 3, 4},
         {"2", "", "3", "4", "5"}},
        {"unchecking spreads too",
         {true, false, true, true, true},
         1,
         {0, 3},
         {"", "", "2", "", "3"}},
        {"nothing selected", {true, false, false, false, true}, 4, {}, {"2", "", "", "", "3"}},
        {"selection outside the grid",
         {false, false, true, false, false},
         2,
         {9},
         {"", "", "2", "", ""}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        PartsList rows = lettered("ABCDE");
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].checked = c.checked[i];
        propagateCheck(rows, c.toggled, c.selected);
        EXPECT_EQ(column(rows, ColSheet), c.sheets);
        EXPECT_EQ(column(rows, ColPosition), sequentialPositions(5));
    }
}

TEST(PropagateCheck, EmptyGridIsANoOp) {
    PartsList rows;
    const std::size_t selected[] = {0, 1};
    propagateCheck(rows, 0, selected);
    EXPECT_TRUE(rows.empty());
}

TEST(ApplyToSelected, WritesOnlyTheSelectedRowsAsTyped) {
    PartsList rows = lettered("ABCDE");
    for (PartsRow& r : rows)
        r.cells[ColCount] = "1";
    const std::size_t rows2and5[] = {1, 4};
    applyToSelected(rows, rows2and5, ColCount, "3");
    EXPECT_THAT(column(rows, ColCount), ElementsAre("1", "3", "1", "1", "3"));

    applyToSelected(rows, {}, ColCount, "9");
    EXPECT_THAT(column(rows, ColCount), ElementsAre("1", "3", "1", "1", "3"));

    const std::size_t row1[] = {0};
    applyToSelected(rows, row1, ColNote, " pozor ");
    applyToSelected(rows, rows2and5, ColCount, "");
    EXPECT_EQ(rows[0].cells[ColNote], " pozor ");
    EXPECT_THAT(column(rows, ColCount), ElementsAre("1", "", "1", "1", ""));
}

TEST(GrowPickList, AppendsOnlyWhenNoItemIsExactlyEqual) {
    std::vector<std::string> items = {"Ocel", "2"};
    const struct {
        const char* text;
        bool appended;
    } steps[] = {
        {"3", true}, {"3", false}, {"ocel", true}, {"Ocel ", true}, {"Ocel", false}, {"", true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.text);
        EXPECT_EQ(growPickList(items, s.text), s.appended);
    }
    EXPECT_THAT(items, ElementsAre("Ocel", "2", "3", "ocel", "Ocel ", ""));
}

TEST(AddRow, AppendsNovyWithCountOneAndTheRowCountAsPosition) {
    PartsList rows;
    EXPECT_EQ(addRow(rows), 0u);
    ASSERT_EQ(rows.size(), 1u);
    PartsRow expected;
    expected.cells[ColName] = "Novy";
    expected.cells[ColPosition] = "0001";
    expected.cells[ColCount] = "1";
    EXPECT_EQ(rows[0], expected);
}

TEST(AddRow, LeavesOtherRowsAndSheetsAlone) {
    PartsList rows = lettered("ABC");
    rows[0].cells[ColPosition] = "0042";
    rows[1].checked = true; // not yet numbered
    const PartsList before = rows;
    EXPECT_EQ(addRow(rows), 3u);
    EXPECT_EQ(PartsList(rows.begin(), rows.begin() + 3), before);
    EXPECT_EQ(rows[3].cells[ColPosition], "0004");
    EXPECT_EQ(rows[3].cells[ColSheet], "");
}

TEST(DeleteRow, RenumbersPositionsAndKeepsTheSheetGap) {
    PartsList rows = lettered("ABCDE");
    for (std::size_t i : {1u, 2u, 4u})
        rows[i].checked = true;
    renumberSheets(rows); // "", 2, 3, "", 4
    deleteRow(rows, 2);
    EXPECT_EQ(namesOf(rows), "ABDE");
    EXPECT_EQ(column(rows, ColPosition), sequentialPositions(4));
    EXPECT_THAT(column(rows, ColSheet), ElementsAre("", "2", "", "4"));
}

TEST(DeleteRow, WithoutSuchRowDoesNothing) {
    PartsList empty;
    deleteRow(empty, 0);
    EXPECT_TRUE(empty.empty());
    PartsList rows = lettered("AB");
    rows[0].cells[ColPosition] = "0009";
    const PartsList before = rows;
    deleteRow(rows, 2);
    EXPECT_EQ(rows, before);
}

TEST(DeleteRows, RemovesEachNamedRowOnceAndRenumbers) {
    const struct {
        std::vector<std::size_t> doomed;
        const char* left;
        std::vector<std::string> sheets;
    } cases[] = {
        {{4, 0, 2, 0, 9}, "BD", {"", "2"}},
        {{3, 1}, "ACE", {"", "", ""}},
        {{}, "ABCDE", {"", "", "", "2", ""}},
    };
    for (const auto& c : cases) {
        PartsList rows = lettered("ABCDE");
        rows[3].checked = true;
        renumberSheets(rows); // "", "", "", 2, ""
        deleteRows(rows, c.doomed);
        EXPECT_EQ(namesOf(rows), c.left);
        EXPECT_EQ(column(rows, ColPosition), sequentialPositions(rows.size())) << c.left;
        EXPECT_EQ(column(rows, ColSheet), c.sheets) << c.left;
    }
}

TEST(SortOnce, SortsByOneColumnsTextStably) {
    const struct {
        const char* what;
        int column;
        bool ascending;
        const char* expected;
    } cases[] = {
        {"by name descending", ColName, false, "JIHGFEDCBA"},
        {"by name ascending", ColName, true, "ABCDEFGHIJ"},
        // Equal texts keep their order in both directions.
        {"by empty count ascending", ColCount, true, "ABCDEFGHIJ"},
        {"by empty count descending", ColCount, false, "ABCDEFGHIJ"},
        {"no such column", 7, false, "ABCDEFGHIJ"},
        {"negative column", -1, false, "ABCDEFGHIJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PartsList rows = generatorRows();
        sortOnce(rows, c.column, c.ascending);
        EXPECT_EQ(namesOf(rows), c.expected);
    }
}

TEST(SortOnce, ComparesBytesAndReportsOrigins) {
    PartsList rows = lettered("abcd");
    const char* materials[] = {"ocel", "Ocel", "10", "9"};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].cells[ColMaterial] = materials[i];
    RowOrigins origins;
    sortOnce(rows, ColMaterial, true, &origins);
    EXPECT_THAT(column(rows, ColMaterial), ElementsAre("10", "9", "Ocel", "ocel"));
    EXPECT_THAT(origins, ElementsAreArray({2u, 3u, 1u, 0u}));
    // Positions stay as they were: the one-time sort does not renumber.
    EXPECT_THAT(column(rows, ColPosition), ElementsAre("0003", "0004", "0002", "0001"));
}

} // namespace
} // namespace polozkar
