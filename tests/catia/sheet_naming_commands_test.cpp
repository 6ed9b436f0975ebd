#include "catia/commands/sheet_naming_commands.h"
#include "mock/fake_command_host.h"
#include "support/sheet_list_builder.h"
#include "support/sheet_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar::catia {
namespace {

using polozkar::test::drawingSheets;
using polozkar::test::loadedList;
using polozkar::test::partsWithSheets;
using polozkar::test::sheetsSession;
using polozkar::test::takeCalls;
using test::FakeCommandHost;
using ::testing::ElementsAre;

TEST(RenameSheets, RenamesCheckedRowsAndAddsNewSheets) {
    auto session = sheetsSession({"S1", "S2", "S3"});
    // The calls of the literal path.
    session->setCallMode(CallMode::Literal);
    SheetList list = loadedList({"S1", "S2", "S3"});
    list.rows[0].newName = "5";   // a name that reads as a number stays that text
    list.rows[1].newName = "2.A"; // unchecked: skipped
    list.rows[1].checked = false;
    list.rows[2].newName = ""; // empty: skipped and not counted
    addNewSheetRow(list);
    list.rows[3].newName = "4.D";
    const SheetList before = list;
    FakeCommandHost host;
    renameSheetsInCatia(host, *session, list);

    EXPECT_THAT(drawingSheets(*session), ElementsAre("5", "S2", "S3", "4.D"));
    EXPECT_EQ(list, before); // the list is not reloaded
    EXPECT_THAT(host.events, ElementsAre("session", "stat:Cekam na Catii",
                                         "stat:Prejmenovavam Sheets", "stat:Prejmenovano: 2"));
    EXPECT_THAT(takeCalls(*session),
                ElementsAre("Application.ActiveDocument", "Document.Name", "Document.Sheets",
                            "DrawingSheets.Item(\"S1\")", "DrawingSheet.Name = \"5\"",
                            "DrawingSheets.Add(\"4.D\")"));
}

TEST(RenameSheets, ARowThatNamesNoSheetEndsItThere) {
    auto session = sheetsSession({"S1", "S2", "S3"});
    SheetList list = loadedList({"S1", "gone", "S3"});
    for (std::size_t i = 0; i < 3; ++i)
        list.rows[i].newName = "n" + std::to_string(i + 1);
    FakeCommandHost host;
    renameSheetsInCatia(host, *session, list);
    EXPECT_THAT(drawingSheets(*session), ElementsAre("n1", "S2", "S3"));
    EXPECT_EQ(host.statuses.back(), "-2147024809 Item: list \"gone\" ve vykresu neni");
}

TEST(RenameSheets, EmptyListDoesNothing) {
    auto session = sheetsSession({"S1"});
    FakeCommandHost host;
    renameSheetsInCatia(host, *session, SheetList{});
    EXPECT_TRUE(host.calls.empty());
}

TEST(NumberSheetsByRange, AnswersToRozsahListu) {
    struct Case {
        const char* answer;
        std::vector<std::string> sheets;
        std::vector<std::string> named;
        std::vector<std::string> statuses;
    };
    const std::vector<std::string> three = {"S1", "S2", "S3"};
    const Case cases[] = {
        {"  3-5  ", three, {"3", "4", "5"}, {}},
        {"3-5", {"S1", "S2"}, {"3", "4"}, {}},
        {"5", three, three, {"Spatny pocet listu"}},
        {"1-2-3", three, three, {"Spatny pocet listu"}},
        {"-", three, {"0", "S2", "S3"}, {}},
        {"5-3", three, three, {}},
        {"", three, three, {}}, // Cancel
        {"2.5-3", three, {"2.5", "3.5", "S3"}, {}},
        {"1-1e300", three, {"1", "2", "3"}, {}},
        {"1-10", {}, {}, {}},
    };
    for (const Case& c : cases) {
        auto session = sheetsSession(c.sheets);
        FakeCommandHost host;
        host.inputs = {c.answer};
        numberSheetsByRange(host, *session, partsWithSheets({{"A", "2"}}));
        EXPECT_EQ(drawingSheets(*session), c.named) << c.answer;
        EXPECT_EQ(host.statuses, c.statuses) << c.answer;
        EXPECT_THAT(host.events, ::testing::Contains("input:Rozsah listu")) << c.answer;
    }
}

// Above 2^53 a double skips whole numbers: the sheets would get one name twice. Such a range
// is refused before any sheet is named.
TEST(NumberSheetsByRange, NumbersPastTwoToThe53AreRefused) {
    for (const char* answer :
         {"9007199254740993-9007199254740996", "9007199254740991-9007199254740999"}) {
        auto session = sheetsSession({"S1", "S2", "S3"});
        FakeCommandHost host;
        host.inputs = {answer};
        numberSheetsByRange(host, *session, partsWithSheets({{"A", "2"}}));
        EXPECT_THAT(drawingSheets(*session), ElementsAre("S1", "S2", "S3")) << answer;
        ASSERT_EQ(host.statuses.size(), 1u) << answer;
        EXPECT_THAT(host.statuses[0], ::testing::StartsWith("6 Sheet cislovani: ")) << answer;
    }
    // Up to 2^53 every number is its own.
    auto session = sheetsSession({"S1", "S2"});
    FakeCommandHost host;
    host.inputs = {"9007199254740991-9007199254740992"};
    numberSheetsByRange(host, *session, partsWithSheets({{"A", "2"}}));
    EXPECT_TRUE(host.statuses.empty());
    EXPECT_NE(drawingSheets(*session)[0], drawingSheets(*session)[1]);
}

TEST(NumberSheetsByRange, DefaultAnswerCountsThePartsWithASheet) {
    auto session = sheetsSession({"S1", "S2"});
    // The calls of the literal path.
    session->setCallMode(CallMode::Literal);
    FakeCommandHost host; // takes the default
    numberSheetsByRange(host, *session, partsWithSheets({{"A", "2"}, {"B", ""}, {"C", "3"}}));
    EXPECT_THAT(host.inputDefaults, ElementsAre("1-12"));
    EXPECT_THAT(drawingSheets(*session), ElementsAre("1", "2"));
    // The name goes to CATIA as the number; the sheet count is asked before every sheet, and
    // the third asking ends the range of twelve on this drawing of two; no wait message.
    EXPECT_THAT(takeCalls(*session),
                ElementsAre("Application.ActiveDocument", "Document.Name", "Document.Sheets",
                            "DrawingSheets.Count", "DrawingSheets.Item(1)", "DrawingSheet.Name = 1",
                            "DrawingSheets.Count", "DrawingSheets.Item(2)", "DrawingSheet.Name = 2",
                            "DrawingSheets.Count"));
    EXPECT_THAT(host.events, ElementsAre("session", "input:Rozsah listu"));
}

TEST(NameSheetsByPosition, AnswersToJePrvniSheetSestava) {
    struct Case {
        Answer answer;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {Answer::No, {"1.A", "2.B", "S3", "S4", "S5"}},
        {Answer::Yes, {"1.Sestava", "2.A", "3.B", "S4", "S5"}},
        {Answer::Cancel, {"S1", "S2", "S3", "S4", "S5"}},
    };
    for (const Case& c : cases) {
        auto session = sheetsSession({"S1", "S2", "S3", "S4", "S5"});
        FakeCommandHost host;
        host.answers = {c.answer};
        nameSheetsByPosition(host, *session, partsWithSheets({{"A", "2"}, {"B", "3"}, {"C", ""}}));
        EXPECT_EQ(drawingSheets(*session), c.named);
        EXPECT_THAT(host.events, ElementsAre("ask:Je prvni sheet sestava?"));
    }
}

TEST(NameSheetsByPosition, MoreNamesThanTheTableHoldsRenameNothing) {
    PartsList parts;
    for (int i = 0; i < 100; ++i) {
        PartsRow& r = parts.emplace_back();
        r.cells[ColName] = "P" + std::to_string(i);
        r.cells[ColSheet] = std::to_string(i + 2);
    }
    auto session = sheetsSession({"S1", "S2"});
    // The calls of the literal path.
    session->setCallMode(CallMode::Literal);
    FakeCommandHost host;
    host.answers = {Answer::Yes}; // "1.Sestava" makes 101
    nameSheetsByPosition(host, *session, parts);
    // The table overflows before the drawing is asked for its sheets.
    EXPECT_THAT(takeCalls(*session), ElementsAre("Application.ActiveDocument", "Document.Name"));
    EXPECT_THAT(drawingSheets(*session), ElementsAre("S1", "S2"));
    EXPECT_THAT(host.statuses.back(), ::testing::StartsWith("9 "));
}

TEST(NameSheetsByPosition, EmptyPartsListDoesNothing) {
    auto session = sheetsSession({"S1"});
    FakeCommandHost host;
    nameSheetsByPosition(host, *session, {});
    EXPECT_TRUE(host.calls.empty());
}

} // namespace
} // namespace polozkar::catia
