#include "core/sheet_list.h"
#include "support/sheet_list_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace polozkar {
namespace {

using test::catiaNames;
using test::checks;
using test::kTrue;
using test::loadedList;
using test::newNames;
using ::testing::ElementsAre;

TEST(SheetLoad, ThreeSheetsWithADetailSheetInTheMiddle) {
    SheetList list;
    const std::vector<LoadedSheet> sheets = {{"Sheet.1", 0}, {"Detail", kTrue}, {"Sheet.3", 0}};
    EXPECT_EQ(loadSheets(list, sheets), "Sheets nacteny: 3");
    EXPECT_THAT(catiaNames(list), ElementsAre("Sheet.1", "Detail", "Sheet.3"));
    EXPECT_THAT(checks(list), ElementsAre(true, false, true));
    EXPECT_EQ(list.rows[1].detailCode, "A0001");
    EXPECT_EQ(list.rows[0].detailCode, "");
    EXPECT_EQ(list.rows[2].detailCode, "");
    EXPECT_THAT(newNames(list), ElementsAre("", "", ""));
}

TEST(SheetLoad, AnyNonZeroDetailFlagIsADetailSheet) {
    const struct {
        const char* what;
        double flag;
        bool detail;
    } cases[] = {
        {"False", 0, false},       {"True as the interface reports it", -1, true},
        {"the number 1", 1, true}, {"another number", 2, true},
        {"a fraction", 0.5, true}, {"negative zero", -0.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isDetailFlag(c.flag), c.detail);
        SheetList list;
        const std::vector<LoadedSheet> sheets = {{"S", c.flag}};
        loadSheets(list, sheets);
        EXPECT_EQ(list.rows[0].isDetail(), c.detail);
        EXPECT_EQ(list.rows[0].checked, !c.detail);
    }
}

TEST(SheetLoad, DetailCodesCountTheDetailSheetsOnly) {
    SheetList list;
    std::vector<LoadedSheet> sheets = {{"D1", 1}, {"S", 0}, {"D2", kTrue}, {"D3", 1}};
    for (int i = 0; i < 9; ++i)
        sheets.push_back({"D" + std::to_string(i + 4), kTrue});
    loadSheets(list, sheets);
    EXPECT_EQ(list.rows[0].detailCode, "A0001");
    EXPECT_EQ(list.rows[1].detailCode, "");
    EXPECT_EQ(list.rows[2].detailCode, "A0002");
    EXPECT_EQ(list.rows[3].detailCode, "A0003");
    EXPECT_EQ(list.rows.back().detailCode, "A0012");
}

TEST(SheetLoad, ReplacesTheListAndDiscardsNewNamesSelectionAndDrag) {
    SheetList list = loadedList({"A", "B"});
    list.rows[0].newName = "5";
    list.rows[1].selected = true;
    list.focus = 1;
    list.drag = {1, 2};
    const std::vector<LoadedSheet> sheets = {{"A", 0}};
    EXPECT_EQ(loadSheets(list, sheets), "Sheets nacteny: 1");
    SheetList expected;
    expected.rows.push_back({"A", "", "", "", true, false});
    EXPECT_EQ(list, expected);
}

TEST(SheetLoad, AFailureBeforeTheDetailFlagLeavesTheRowsAddedSoFar) {
    SheetList list = loadedList({"old"});
    SheetLoad load(list);
    load.addSheet("S1");
    load.takeDetailFlag(0);
    load.addSheet("S2"); // asking S2 for its flag fails
    EXPECT_THAT(catiaNames(list), ElementsAre("S1", "S2"));
    EXPECT_THAT(checks(list), ElementsAre(true, false));
    EXPECT_EQ(list.rows[1].detailCode, "");
    EXPECT_EQ(loadedStatus(list), "Sheets nacteny: 2");
}

// Focus and selection as the view sets them.
SheetList withCurrent(SheetList list, std::optional<std::size_t> focus,
                      std::vector<std::size_t> selected) {
    list.focus = focus;
    for (std::size_t i : selected)
        list.rows[i].selected = true;
    return list;
}

TEST(SheetRowClick, TheCurrentRowIsTheFocusedRowWhenItIsSelected) {
    SheetList named = loadedList({"A", "B", "C"});
    named.rows[1].newName = "2.B";
    named.rows[2].newName = "3.C";
    const struct {
        const char* what;
        SheetList list;
        std::optional<std::size_t> current;
    } cases[] = {
        {"empty list", SheetList{}, std::nullopt},
        {"nothing focused", withCurrent(named, std::nullopt, {1}), std::nullopt},
        {"focused row not selected", withCurrent(named, 1, {2}), std::nullopt},
        {"focused and selected", withCurrent(named, 1, {1}), 1},
        {"several selected", withCurrent(named, 2, {0, 1, 2}), 2},
        {"focus past the rows", withCurrent(SheetList{}, 3, {}), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(currentSheetRow(c.list), c.current);

        SheetList applied = c.list;
        EXPECT_EQ(applyNewName(applied, "  4. D x  "), c.current.has_value());
        for (std::size_t i = 0; i < applied.rows.size(); ++i)
            EXPECT_EQ(applied.rows[i].newName, c.current == i ? "4. D x" : c.list.rows[i].newName);
    }
}

TEST(SheetRowClick, OnlySpacesAreTrimmedFromTheNewName) {
    SheetList list = withCurrent(loadedList({"A"}), 0, {0});
    ASSERT_TRUE(applyNewName(list, "\t5 \r"));
    EXPECT_EQ(list.rows[0].newName, "\t5 \r");
    ASSERT_TRUE(applyNewName(list, "   "));
    EXPECT_EQ(list.rows[0].newName, "");
}

TEST(SheetCheck, SelectedRowsTakeTheToggledStateAndDetailRowsStayUnchecked) {
    const struct {
        const char* what;
        bool newState; // of the toggled row
        std::size_t toggled;
        std::vector<std::size_t> selected;
        std::vector<bool> expected;
    } cases[] = {
        // Rows 2 and 4 selected; row 3 is the detail row.
        {"checking an unselected row", true, 0, {1, 3}, {true, true, false, true, false}},
        {"unchecking an unselected row", false, 0, {1, 3}, {false, false, false, false, false}},
        {"a selected detail row stays unchecked",
         true,
         1,
         {1, 2},
         {false, true, false, false, false}},
        {"a toggled detail row is unchecked again",
         true,
         2,
         {},
         {false, false, false, false, false}},
        {"nothing selected: only the toggled row", true, 4, {}, {false, false, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SheetList list = loadedList({"S1", "S2", "*D", "S4", "S5"});
        for (SheetRow& r : list.rows)
            r.checked = false;
        for (std::size_t i : c.selected)
            list.rows[i].selected = true;
        list.rows[c.toggled].checked = c.newState;
        propagateSheetCheck(list, c.toggled);
        EXPECT_EQ(checks(list), c.expected);
    }
}

TEST(SheetRows, PridatAppendsACheckedNewSheetRow) {
    for (SheetList list : {SheetList{}, loadedList({"S1", "*D"})}) {
        const std::size_t before = list.rows.size();
        EXPECT_EQ(addNewSheetRow(list), before);
        ASSERT_EQ(list.rows.size(), before + 1);
        EXPECT_EQ(list.rows.back(), (SheetRow{"Nový", "", "", "", true, false}));
    }
}

TEST(SheetRows, SmazatRemovesTheCurrentRowOnly) {
    SheetList list = withCurrent(loadedList({"A", "B", "C", "D"}), 2, {0, 2, 3});
    list.drag = {3, 4};
    ASSERT_TRUE(deleteCurrentSheetRow(list));
    EXPECT_THAT(catiaNames(list), ElementsAre("A", "B", "D"));
    EXPECT_EQ(list.focus, std::nullopt);
    EXPECT_EQ(list.drag, SheetDrag{});

    const SheetList noCurrent = withCurrent(loadedList({"A", "B"}), 0, {1});
    for (SheetList unchanged : {SheetList{}, noCurrent}) {
        const SheetList before = unchanged;
        EXPECT_FALSE(deleteCurrentSheetRow(unchanged));
        EXPECT_EQ(unchanged, before);
    }
}

TEST(SheetRows, SheetGenerovatReplacesALoadedListByTenTestRows) {
    SheetList list = withCurrent(loadedList({"S1", "*D", "S3"}), 0, {0});
    list.rows[0].newName = "5";
    fillTestRows(list);
    ASSERT_EQ(list.rows.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(list.rows[i],
                  (SheetRow{"test " + std::to_string(i + 1), "", "", "", false, false}));
    EXPECT_EQ(list.focus, std::nullopt);
}

} // namespace
} // namespace polozkar
