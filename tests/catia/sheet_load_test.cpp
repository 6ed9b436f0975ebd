#include "catia/commands/sheet_load.h"
#include "mock/fake_command_host.h"
#include "support/sheet_list_builder.h"
#include "support/sheet_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar::catia {
namespace {

using test::FakeCommandHost;
using ::testing::ElementsAre;

const PartsList kParts = polozkar::test::partsWithSheets({{"A", "2"}});

TEST(SheetLoad, ThreeSheetsWithADetailAtTheEnd) {
    auto session = polozkar::test::sheetsSession({"Sheet.1", "Sheet.3", "*Detail"});
    // The calls of the literal path.
    session->setCallMode(CallMode::Literal);
    SheetList list = polozkar::test::loadedList({"old"});
    list.rows[0].newName = "kept?";
    FakeCommandHost host;
    loadSheetList(host, *session, list, kParts);

    EXPECT_THAT(polozkar::test::catiaNames(list), ElementsAre("Sheet.1", "Sheet.3", "Detail"));
    EXPECT_THAT(polozkar::test::checks(list), ElementsAre(true, true, false));
    EXPECT_THAT(polozkar::test::newNames(list), ElementsAre("", "", ""));
    EXPECT_EQ(list.rows[2].detailCode, "A0001");
    EXPECT_THAT(host.events, ElementsAre("session", "stat:Cekam na Catii", "stat:Nacitam Sheets",
                                         "stat:Sheets nacteny: 3"));
    EXPECT_THAT(polozkar::test::takeCalls(*session),
                ElementsAre("Application.ActiveDocument", "Document.Name", "Document.Sheets",
                            "DrawingSheets.Count", "DrawingSheets.Item(1)", "DrawingSheet.Name",
                            "DrawingSheet.IsDetail", "DrawingSheets.Item(2)", "DrawingSheet.Name",
                            "DrawingSheet.IsDetail", "DrawingSheets.Item(3)", "DrawingSheet.Name",
                            "DrawingSheet.IsDetail"));
}

TEST(SheetLoad, AnyTrueOrNonZeroFlagIsADetailSheet) {
    // The interface reports True, which is -1 as a number; other non-zero flags count too.
    auto session = catia::sim::SimSession::fromJson(
        R"({"windows": ["CATIA"], "active": "D.CATDrawing", "documents": [{"name": "D.CATDrawing",
            "sheets": [{"name": "d", "isDetail": 0}, {"name": "e", "isDetail": false},
                       {"name": "a", "isDetail": true}, {"name": "b", "isDetail": -1},
                       {"name": "c", "isDetail": 1}, {"name": "f", "isDetail": 2}]}]})",
        "test");
    SheetList list;
    FakeCommandHost host;
    loadSheetList(host, *session, list, kParts);
    std::vector<std::string> codes;
    for (const SheetRow& r : list.rows)
        codes.push_back(r.detailCode);
    EXPECT_THAT(codes, ElementsAre("", "", "A0001", "A0002", "A0003", "A0004"));
    EXPECT_THAT(polozkar::test::checks(list), ElementsAre(true, true, false, false, false, false));
}

TEST(SheetLoad, EmptyPartsListDoesNothing) {
    auto session = polozkar::test::sheetsSession({"Sheet.1"});
    SheetList list = polozkar::test::loadedList({"old"});
    const SheetList before = list;
    FakeCommandHost host;
    loadSheetList(host, *session, list, {});
    EXPECT_EQ(list, before);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(session->callLog().empty());
}

TEST(SheetLoad, ErrorAtAMiddleCallKeepsTheRowsAppended) {
    struct Case {
        const char* member;
        int after;
        std::vector<std::string> names;
        std::vector<bool> checks;
    };
    const Case cases[] = {
        // The document's name and the first sheet's pass, the second sheet's fails: one row.
        {"Name", 2, {"S1"}, {true}},
        // The second detail flag fails: its row stays unchecked.
        {"IsDetail", 1, {"S1", "S2"}, {true, false}},
    };
    for (const Case& c : cases) {
        auto session = polozkar::test::sheetsSession(
            {"S1", "S2", "S3"}, "Drawing1.CATDrawing",
            polozkar::test::Json::array({{{"member", c.member},
                                          {"after", c.after},
                                          {"number", -2147467259},
                                          {"description", "Metoda selhala"}}}));
        SheetList list;
        FakeCommandHost host;
        loadSheetList(host, *session, list, kParts);
        EXPECT_EQ(polozkar::test::catiaNames(list), c.names) << c.member;
        EXPECT_EQ(polozkar::test::checks(list), c.checks) << c.member;
        EXPECT_EQ(host.statuses.back(), "-2147467259 Metoda selhala") << c.member;
    }
}

// The drag's keys hold four digits: a drawing of more sheets than the list holds is refused
// as "Pridat Sheety" refuses more rows; 9,999 sheets still load.
TEST(SheetLoad, MoreSheetsThanTheListHoldsAreRefused) {
    for (std::size_t sheets : {std::size_t{9999}, std::size_t{10000}}) {
        std::vector<std::string> names;
        for (std::size_t i = 1; i <= sheets; ++i)
            names.push_back("S" + std::to_string(i));
        auto session = polozkar::test::sheetsSession(names);
        SheetList list;
        FakeCommandHost host;
        loadSheetList(host, *session, list, kParts);
        if (sheets == 9999) {
            EXPECT_EQ(list.rows.size(), 9999u);
            EXPECT_EQ(host.statuses.back(), "Sheets nacteny: 9999");
        } else {
            EXPECT_TRUE(list.rows.empty());
            EXPECT_EQ(host.statuses.back(), "6 Nacteni listu: vykres ma 10000 listu, seznam "
                                            "listu pojme nejvyse 9999 radku");
        }
    }
}

} // namespace
} // namespace polozkar::catia
