#include "catia/commands/sheet_order_commands.h"
#include "core/sheet_drag.h"
#include "mock/fake_command_host.h"
#include "support/sheet_list_builder.h"
#include "support/sheet_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar::catia {
namespace {

using polozkar::test::catiaNames;
using polozkar::test::drawingSheets;
using polozkar::test::loadedList;
using polozkar::test::partsWithSheets;
using polozkar::test::sheetsSession;
using polozkar::test::takeCalls;
using test::FakeCommandHost;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

const PartsList kParts = partsWithSheets({{"A", "2"}});

// Press on row `from`, release on row `to` (1-based).
void drag(SheetList& list, std::size_t from, std::size_t to) {
    pressSheetRow(list, from - 1);
    releaseSheetRow(list, to - 1);
}

TEST(ReorderSheets, AfterOneDragExactlyThatSheetMoves) {
    struct Case {
        std::size_t from, to;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {4, 2, {"S1", "S4", "S2", "S3", "S5"}},
        {2, 4, {"S1", "S3", "S4", "S2", "S5"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> sheets = {"S1", "S2", "S3", "S4", "S5"};
        auto session = sheetsSession(sheets);
        // The calls of the literal path.
        session->setCallMode(CallMode::Literal);
        SheetList list = loadedList(sheets);
        drag(list, c.from, c.to);
        ASSERT_EQ(catiaNames(list), c.order);
        FakeCommandHost host;
        reorderSheetsInCatia(host, *session, list, kParts);

        EXPECT_EQ(drawingSheets(*session), c.order);
        EXPECT_EQ(catiaNames(list), c.order); // reloaded: the same order as before
        EXPECT_THAT(host.events,
                    ElementsAre("session", "stat:Cekam na Catii", "stat:Nacitam Sheets",
                                "stat:Presouvam Sheets", "stat:Presouvani Ok", "pending", "session",
                                "stat:Cekam na Catii", "stat:Nacitam Sheets",
                                "stat:Sheets nacteny: 5"));
        std::vector<std::string> calls = takeCalls(*session);
        EXPECT_EQ(std::count(calls.begin(), calls.end(),
                             "DrawingRoot.reorder_Sheets([<DrawingSheet>, <DrawingSheet>, "
                             "<DrawingSheet>, <DrawingSheet>, <DrawingSheet>])"),
                  1);
        EXPECT_EQ(calls[4], "DrawingSheets.Item(\"" + c.order[0] + "\")");
    }
}

TEST(ReorderSheets, DetailSheetsStayAtTheEndThroughADragAndAReorder) {
    auto session = sheetsSession({"S1", "S2", "S3", "*D1", "*D2"});
    SheetList list = loadedList({"S1", "S2", "S3", "*D1", "*D2"});
    drag(list, 3, 1);
    ASSERT_EQ(catiaNames(list), (std::vector<std::string>{"S3", "S1", "S2", "D1", "D2"}));
    FakeCommandHost host;
    reorderSheetsInCatia(host, *session, list, kParts);
    EXPECT_THAT(drawingSheets(*session), ElementsAre("S3", "S1", "S2", "*D1", "*D2"));
    EXPECT_EQ(host.statuses.back(), "Sheets nacteny: 5");
    EXPECT_EQ(list.rows[3].detailCode, "A0001");
    EXPECT_EQ(list.rows[4].detailCode, "A0002");
    EXPECT_FALSE(list.rows[3].checked);
}

TEST(ReorderSheets, FailuresLeaveTheDrawingsOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::string status;
    };
    const Case cases[] = {
        {"a new row", {"S2", "Nový", "S1"}, "-2147024809 Item: list \"Nový\" ve vykresu neni"},
        {"test rows", {"test 1"}, "-2147024809 Item: list \"test 1\" ve vykresu neni"},
        {"an empty list", {}, "9 Presun listu: seznam listu je prazdny, neni z ceho udelat poradi"},
        {"a detail before a drawing sheet",
         {"S1", "D", "S2"},
         "-2147024809 reorder_Sheets: detailni list \"D\" je v poli pred listem \"S2\""},
        {"a sheet left out", {"S2", "S1"}, "-2147024809 reorder_Sheets: pole ma 2 listu, vykres 3"},
    };
    for (const Case& c : cases) {
        auto session = sheetsSession({"S1", "S2", "*D"});
        SheetList list;
        for (const std::string& r : c.rows)
            list.rows.push_back(SheetRow{r, "", "", "", true, false});
        FakeCommandHost host;
        reorderSheetsInCatia(host, *session, list, kParts);
        EXPECT_THAT(drawingSheets(*session), ElementsAre("S1", "S2", "*D")) << c.name;
        EXPECT_EQ(host.statuses.back(), c.status) << c.name;
        EXPECT_EQ(host.count("pending"), 0) << c.name; // and no reload
    }
}

TEST(ReorderSheets, RowNotFoundFailsBeforeAnyReorderCall) {
    auto session = sheetsSession({"S1", "S2"});
    SheetList list = loadedList({"S1", "S2"});
    addNewSheetRow(list);
    FakeCommandHost host;
    reorderSheetsInCatia(host, *session, list, kParts);
    EXPECT_THAT(takeCalls(*session), Not(Contains(::testing::HasSubstr("reorder_Sheets"))));
    EXPECT_THAT(host.statuses, Not(Contains("Presouvam Sheets")));
}

TEST(ReorderSheets, EmptyPartsListDoesNothing) {
    auto session = sheetsSession({"S1"});
    SheetList list = loadedList({"S1"});
    FakeCommandHost host;
    reorderSheetsInCatia(host, *session, list, {});
    EXPECT_TRUE(host.calls.empty());
}

TEST(SwapFirstSheets, CaptionIsTheDetailFlagOfSheetOne) {
    struct Case {
        std::vector<std::string> sheets;
        std::vector<std::string> after;
        std::string caption;
        std::string status; // empty: no status at all
    };
    const Case cases[] = {
        {{"S1", "S2"}, {"S2", "S1"}, "False", ""},
        {{"*D1", "*D2"}, {"*D2", "*D1"}, "True", ""},
        // The sim refuses an array of two sheets for a drawing of three; the caption stays.
        {{"S1", "S2", "S3"},
         {"S1", "S2", "S3"},
         "False",
         "-2147024809 reorder_Sheets: pole ma 2 listu, vykres 3"},
        {{"S1"}, {"S1"}, "Polozkar", "-2147024809 Item: list 2 neexistuje (platne 1 az 1)"},
    };
    for (const Case& c : cases) {
        auto session = sheetsSession(c.sheets);
        FakeCommandHost host;
        swapFirstSheets(host, *session, kParts);
        EXPECT_EQ(drawingSheets(*session), c.after) << c.caption;
        EXPECT_EQ(host.caption, c.caption);
        std::vector<std::string> expected = {"session", "stat:Cekam na Catii"};
        if (c.caption != "Polozkar")
            expected.push_back("caption:" + c.caption);
        if (!c.status.empty())
            expected.push_back("stat:" + c.status);
        EXPECT_EQ(host.events, expected);
    }
}

TEST(SwapFirstSheets, EmptyPartsListDoesNothing) {
    auto session = sheetsSession({"S1", "S2"});
    FakeCommandHost host;
    swapFirstSheets(host, *session, {});
    EXPECT_TRUE(host.calls.empty());
}

TEST(CreateClockSheet, NamesTheSheetWithTheSecondsSinceMidnight) {
    auto session = sheetsSession({"S1"});
    FakeCommandHost host;
    createClockSheet(host, *session, [] { return std::chrono::duration<double>(45296.13); });
    EXPECT_THAT(drawingSheets(*session), ElementsAre("S1", "45296.13"));
    EXPECT_THAT(takeCalls(*session), Contains("DrawingSheets.Add(45296.13)"));
    EXPECT_TRUE(host.events.empty()); // no session test, no status
}

TEST(CreateClockSheet, LocalClockIsWithinADay) {
    const double seconds = localTimeSinceMidnight().count();
    EXPECT_GE(seconds, 0.0);
    EXPECT_LT(seconds, 86401.0);
}

} // namespace
} // namespace polozkar::catia
