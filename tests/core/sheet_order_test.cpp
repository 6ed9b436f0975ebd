/*
 * Checks how the sheet list is counted, extended, dragged and turned into a new order for the
 * drawing's sheets. The tests build a SheetList with loadedList, change it by pressing and
 * releasing rows or by adding rows named Nový, then compare the list or the plan made from it.
 * planSheetReorder takes the list and the drawing's sheet names and gives, row by row, the number
 * of that sheet in the drawing, counted from 1. The last tests cover the texts for the detail flag
 * and the clock time.
 */
#include "core/sheet_drag.h"
#include "core/sheet_order.h"
#include "support/sheet_list_builder.h"
#include "support/throws_error.h"

#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace polozkar {
namespace {

using test::catiaNames;
using test::checks;
using test::loadedList;
using test::partsWithSheets;
using test::ThrowsError;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// count parts with a sheet number and extra parts without one.
PartsList parts(int withSheet, int without) {
    PartsList rows;
    for (int i = 0; i < withSheet; ++i)
        rows.push_back(partsWithSheets({{"P", std::to_string(i + 2)}})[0]);
    for (int i = 0; i < without; ++i)
        rows.push_back(partsWithSheets({{"Q", ""}})[0]);
    return rows;
}

// count checked rows and one detail row.
SheetList checkedRows(int count) {
    // A leading * makes a detail row, which loads unchecked, so counting rows without looking at
    // the check would give one too many.
    std::vector<std::string> names = {"*D"};
    for (int i = 0; i < count; ++i)
        names.push_back("S" + std::to_string(i + 1));
    return loadedList(names);
}

// Needed are the parts with a sheet, plus one for the assembly sheet when check1 is set; text7 is
// that minus the checked rows. So 5 + 1 - 4 gives 2, and 5 - 6 gives -1. Parts without a sheet add
// nothing.
TEST(MissingSheets, NeededAgainstCheckedRows) {
    const struct {
        const char* what;
        int withSheet;
        int without;
        bool check1;
        int checked;
        const char* text7;
        const char* status;
    } cases[] = {
        {"one too many", 5, 3, false, 6, "-1", "Schazi:   listu 5 - catie 6"},
        {"with the assembly sheet", 5, 0, true, 4, "2", "Schazi:   listu 5 + sestava  - catie 4"},
        {"complete", 2, 1, true, 3, "0", "Schazi:   listu 2 + sestava  - catie 3"},
        {"nothing checked", 0, 2, false, 0, "0", "Schazi:   listu 0 - catie 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<MissingSheets> m =
            countMissingSheets(checkedRows(c.checked), parts(c.withSheet, c.without), c.check1);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->text7, c.text7);
        EXPECT_EQ(m->status, c.status);
    }
}

// An empty list on either side gives nullopt, which a caller can tell from a count of 0.
TEST(MissingSheets, NothingHappensWithoutRows) {
    EXPECT_EQ(countMissingSheets(SheetList{}, parts(1, 0), true), std::nullopt);
    EXPECT_EQ(countMissingSheets(checkedRows(1), PartsList{}, true), std::nullopt);
}

// The text is read as a number and cut to a whole one, so 2.7 adds two rows and 0.5 none. Blanks
// inside are passed over, which makes "1 2" twelve; empty, negative or unreadable text adds
// nothing.
TEST(AddNewSheetRows, OneCheckedNovyRowPerWholeNumber) {
    const struct {
        const char* text7;
        std::size_t added;
    } cases[] = {
        {"2", 2}, {"0", 0}, {"-1", 0}, {"", 0}, {"abc", 0}, {"2.7", 2}, {"0.5", 0}, {"1 2", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text7);
        SheetList list = loadedList({"S1", "*D"});
        EXPECT_EQ(addNewSheetRows(list, c.text7), c.added);
        ASSERT_EQ(list.rows.size(), 2 + c.added);
        for (std::size_t i = 2; i < list.rows.size(); ++i)
            EXPECT_EQ(list.rows[i], (SheetRow{"Nový", "", "", "", true, false}));
    }
}

// The limit applies to the size after adding. With kMaxSheetRows - 1 rows, two more would end one
// above it, and the throw leaves the size as it was. 1e12 fails even on a list of one row.
TEST(AddNewSheetRows, TooManyRowsFailBeforeAnyIsAdded) {
    SheetList list;
    list.rows.resize(kMaxSheetRows - 2);
    EXPECT_EQ(addNewSheetRows(list, "1"), 1u);
    EXPECT_THAT([&] { addNewSheetRows(list, "2"); },
                ThrowsError(errc::Overflow, HasSubstr("9999")));
    EXPECT_EQ(list.rows.size(), kMaxSheetRows - 1);
    SheetList small = loadedList({"S1"});
    EXPECT_THAT([&] { addNewSheetRows(small, "1e12"); }, ThrowsError(errc::Overflow));
    EXPECT_EQ(small.rows.size(), 1u);
}

// Row indices count from 0, the plan from 1. Dragging index 3 to index 1 gives S1, S4, S2, S3, S5,
// hence 1, 4, 2, 3, 5.
TEST(SheetReorder, OneDragMovesExactlyThatSheet) {
    const std::vector<std::string> drawing = {"S1", "S2", "S3", "S4", "S5"};
    SheetList list = loadedList(drawing);
    pressSheetRow(list, 3);
    ASSERT_TRUE(releaseSheetRow(list, 1));
    EXPECT_THAT(planSheetReorder(list, drawing), ElementsAre(1, 4, 2, 3, 5));
}

TEST(SheetReorder, DetailSheetsStayAtTheEndThroughADragAndAReorder) {
    // The drawing reports its detail sheet with True.
    const std::vector<std::string> drawing = {"S1", "Detail", "S3", "S4"};
    SheetList list = loadedList({"S1", "*Detail", "S3", "S4"});
    // Index 3 is S4 here, as Detail still sits between S1 and S3; it is at the end once the drag
    // is done.
    pressSheetRow(list, 3);
    ASSERT_TRUE(releaseSheetRow(list, 0));
    EXPECT_THAT(catiaNames(list), ElementsAre("S4", "S1", "S3", "Detail"));
    EXPECT_THAT(checks(list), ElementsAre(true, true, true, false));
    // The plan keeps the drawing's own numbers, so Detail is still 2 although it comes last.
    EXPECT_THAT(planSheetReorder(list, drawing), ElementsAre(4, 1, 3, 2));
}

// Names must match in letter case too, so s2 does not find S2. The message gives the row counted
// from 1, and an empty list has an error number of its own.
TEST(SheetReorder, ARowThatMatchesNoSheetFailsBeforeAnyReorder) {
    const std::vector<std::string> drawing = {"S1", "S2"};
    SheetList withNew = loadedList(drawing);
    addNewSheetRow(withNew);
    SheetList testRows;
    fillTestRows(testRows);
    const struct {
        const char* what;
        SheetList list;
        long number;
        const char* text;
    } cases[] = {
        {"a row Nový", withNew, errc::InvalidArgument, "\"Nový\" (radek 3"},
        {"test rows", testRows, errc::InvalidArgument, "\"test 1\" (radek 1"},
        {"a row of another drawing", loadedList({"S1", "s2"}), errc::InvalidArgument, "\"s2\""},
        {"an empty list", SheetList{}, errc::SubscriptOutOfRange, "prazdny"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THAT([&] { planSheetReorder(c.list, drawing); },
                    ThrowsError(c.number, HasSubstr(c.text)));
    }
}

// Each row is looked up by itself: S2 used twice gives 2 twice, and S1 and S3, which no row names,
// are left out without an error.
TEST(SheetReorder, RowsOfOneNameAndMissingRowsArePassedOn) {
    const std::vector<std::string> drawing = {"S1", "S2", "S3"};
    EXPECT_THAT(planSheetReorder(loadedList({"S2", "S2"}), drawing), ElementsAre(2, 2));
}

TEST(SheetSwap, TheCaptionIsTheDetailFlagAsABoolean) {
    EXPECT_EQ(detailFlagText(0), "False");
    EXPECT_EQ(detailFlagText(-1), "True");
    EXPECT_EQ(detailFlagText(1), "True");
}

// 12:34:56.5 is 43200 + 2040 + 56.5 = 45296.5 seconds. Floats just below 86400 lie 1/128 apart, so
// 86399.99 is held as 86399.9921875, yet the text must read 86399.99.
TEST(ClockSheetName, SecondsSinceMidnightAsASingle) {
    using namespace std::chrono;
    const struct {
        duration<double> sinceMidnight;
        float seconds;
        const char* text;
    } cases[] = {
        {hours(12) + minutes(34) + seconds(56) + milliseconds(500), 45296.5f, "45296.5"},
        {seconds(0), 0.0f, "0"},
        {hours(23) + minutes(59) + seconds(59) + milliseconds(990), 86399.99f, "86399.99"},
        {milliseconds(1250), 1.25f, "1.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ClockSheetName name = clockSheetName(c.sinceMidnight);
        EXPECT_EQ(name.seconds, c.seconds);
        EXPECT_EQ(name.text, c.text);
    }
}

} // namespace
} // namespace polozkar
