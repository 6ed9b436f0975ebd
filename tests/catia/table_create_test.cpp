#include "catia/commands/table_create.h"
#include "core/error.h"
#include "core/parameter_text.h"
#include "mock/fake_command_host.h"
#include "support/drawing_session.h"
#include "support/plan_walk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar::catia {
namespace {

using namespace polozkar::test;
using test::FakeCommandHost;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

PartsList threeRows() {
    return {partsRow("Hridel", "0001", "1", "2", "11 600", "D20x100", "brousit"),
            partsRow("Pouzdro", "0002", "2", "", "42 2415", "d30/20x15", ""),
            partsRow("Sroub M6", "0012", "4", "", "8.8", "M6x20", "CSN 02 1143")};
}

// The default text with one line replaced (or added, when no line has its key).
std::string withLine(const std::string& key, const std::string& line) {
    std::string text = defaultParameterText();
    std::size_t at = text.find(key + ";");
    if (at == std::string::npos)
        return text + line + "\r\n";
    std::size_t end = text.find("\r\n", at);
    return text.replace(at, end - at, line);
}

std::string withoutLine(const std::string& key) {
    return withLine(key, "-" + key + ";off");
}

TEST(PartsTable, DefaultTextAndThreeRowsMakeTheTableOfNineRows) {
    auto session = drawingSession();
    FakeCommandHost host;
    createPartsTable(host, *session, defaultParameterText(), threeRows());

    const Json table = drawingView(*session)["tables"][0];
    using Row = std::vector<std::string>;
    const Row empty(7);
    EXPECT_THAT(
        cellTexts(table),
        ElementsAre(Row{"Pozice", "nazev", "Kusu", "Ciste rozmery", "Material", "Poznamka", "List"},
                    empty, empty, empty, empty, empty,
                    Row{"12", "Sroub M6", "4", "M6x20", "8.8", "CSN 02 1143", ""},
                    Row{"2", "Pouzdro", "2", "d30/20x15", "42 2415", "", ""},
                    Row{"1", "Hridel", "1", "D20x100", "11 600", "brousit", "2"}));
    EXPECT_EQ(table["x"], 100);
    EXPECT_EQ(table["y"], 100);
    EXPECT_EQ(table["rowSizes"], Json({4.9, 6.8, 6.8, 6.8, 6.8, 6.8, 6.8, 6.8, 6.8}));
    EXPECT_EQ(table["columnSizes"], Json({13.88, 43.67, 15.76, 37.51, 34.61, 31.53, 14.68}));
    EXPECT_EQ(table["lineWidth"], 2);
    EXPECT_EQ(table["cells"][0][3]["fontSize"], 2.5);
    EXPECT_EQ(table["cells"][1][0]["fontSize"], 3);
    EXPECT_EQ(table["cells"][8][6]["fontSize"], 3);
    EXPECT_EQ(table["cells"][8][6]["fontName"], "SSS1"); // no font name line: left as it was
    EXPECT_EQ(host.statuses.back(), "Tabulka vytvorena Ok ");
}

TEST(PartsTable, StatusesPointerAndPendingMessagesInTheirOrder) {
    auto session = drawingSession();
    FakeCommandHost host;
    const PartsList rows = threeRows();
    createPartsTable(host, *session, defaultParameterText(), {rows[0], rows[1]});

    std::vector<std::string> expected = {"session",
                                         "busy:1",
                                         "stat:Cekam na Catii",
                                         "stat:Catie vytvari tabulku",
                                         "pending",
                                         "stat:Catie upravuje velikost 1 radku",
                                         "stat:Catie upravuje sirku slopcu",
                                         "stat:Catie upravuje font"};
    for (int i = 2; i <= 8; ++i)
        expected.push_back("stat:Catie upravuje font " + std::to_string(i) + "/8");
    for (const char* e :
         {"stat:Catie doplnuje hlavicku", "pending", "stat:Catie doplnuje radku 8/8", "pending",
          "stat:Catie doplnuje radku 7/8", "pending", "stat:Catie meni tlousku cary",
          "stat:Tabulka vytvorena Ok ", "busy:0"})
        expected.push_back(e);
    EXPECT_THAT(host.events, ElementsAreArray(expected));
    // The other commands stay disabled from the first message run to the end.
    EXPECT_EQ(host.calls.at(4), "commands:0");
    EXPECT_EQ(host.calls.back(), "commands:1");
    EXPECT_EQ(host.count("commands:"), 2);
}

TEST(PartsTable, CallsFollowTheCallTableAndCountPerCell) {
    for (std::size_t n : {std::size_t{1}, std::size_t{3}, std::size_t{20}}) {
        auto session = drawingSession();
        // The calls of the literal path.
        session->setCallMode(CallMode::Literal);
        FakeCommandHost host;
        PartsList rows(n, threeRows()[0]);
        createPartsTable(host, *session, defaultParameterText(), rows);
        const std::vector<std::string> calls = takeCalls(*session);
        const long cells = 7 * static_cast<long>(n + 6);
        SCOPED_TRACE(n);
        EXPECT_EQ(callsOf(calls, "DrawingTable.GetCellObject").size(), cells);
        EXPECT_EQ(callsOf(calls, "DrawingText.SetFontSize").size(), cells);
        EXPECT_THAT(callsOf(calls, "DrawingText.SetFontName"), IsEmpty());
        EXPECT_EQ(callsOf(calls, "DrawingTable.SetCellString").size(), 7 * (n + 1));

        // The first calls, and the last ones after the cells.
        const std::string rowsText = std::to_string(n + 6);
        EXPECT_THAT(
            std::vector<std::string>(calls.begin(), calls.begin() + 16),
            ElementsAre(
                "Application.ActiveDocument", "Document.Name", "Document.Sheets",
                "DrawingSheets.ActiveSheet", "DrawingSheet.Views", "DrawingViews.ActiveView",
                "DrawingView.Tables", "DrawingTables.Add(100, 100, " + rowsText + ", 7, 6.8, 20)",
                "DrawingTable.SetrowSize(1, 4.9)", "DrawingTable.SetColumnSize(1, 13.88)",
                "DrawingTable.SetColumnSize(2, 43.67)", "DrawingTable.SetColumnSize(3, 15.76)",
                "DrawingTable.SetColumnSize(4, 37.51)", "DrawingTable.SetColumnSize(5, 34.61)",
                "DrawingTable.SetColumnSize(6, 31.53)", "DrawingTable.SetColumnSize(7, 14.68)"));
        EXPECT_THAT(std::vector<std::string>(calls.end() - 5, calls.end()),
                    ElementsAre("Document.Selection", "Selection.Clear()",
                                "Selection.Add(<DrawingTable>)", "Selection.VisProperties",
                                "VisPropertySet.SetRealWidth(2, 1)"));
    }
}

TEST(PartsTable, WholeCallLogWithEveryOptionalStep) {
    std::string text = withLine("-/fontname", "/fontname;Arial (TrueType)");
    text.replace(text.find("/volny;5"), 8, "/volny;1");
    text += "/AnchorPoint;3\r\n";
    auto session = drawingSession();
    // The calls of the literal path.
    session->setCallMode(CallMode::Literal);
    FakeCommandHost host;
    const PartsList rows = threeRows();
    createPartsTable(host, *session, text, {rows[0], rows[2]});

    // The call table, step by step: 4 rows (header, one free row, two parts).
    std::vector<std::string> expected = {"Application.ActiveDocument",
                                         "Document.Name",
                                         "Document.Sheets",
                                         "DrawingSheets.ActiveSheet",
                                         "DrawingSheet.Views",
                                         "DrawingViews.ActiveView",
                                         "DrawingView.Tables",
                                         "DrawingTables.Add(100, 100, 4, 7, 6.8, 20)",
                                         "DrawingTable.SetrowSize(1, 4.9)",
                                         "DrawingTable.AnchorPoint = 3"};
    const char* widths[] = {"13.88", "43.67", "15.76", "37.51", "34.61", "31.53", "14.68"};
    for (int j = 1; j <= 7; ++j)
        expected.push_back("DrawingTable.SetColumnSize(" + std::to_string(j) + ", " +
                           widths[j - 1] + ")");
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 7; ++j) {
            expected.push_back("DrawingTable.GetCellObject(" + std::to_string(i) + ", " +
                               std::to_string(j) + ")");
            expected.push_back(std::string("DrawingText.SetFontSize(0, 0, ") +
                               (i == 1 ? "2.5" : "3") + ")");
            expected.push_back("DrawingText.SetFontName(0, 0, \"Arial (TrueType)\")");
        }
    const char* headers[] = {"Pozice",   "nazev",    "Kusu", "Ciste rozmery",
                             "Material", "Poznamka", "List"};
    for (int j = 1; j <= 7; ++j)
        expected.push_back("DrawingTable.SetCellString(1, " + std::to_string(j) + ", \"" +
                           headers[j - 1] + "\")");
    for (const auto& [i, values] :
         {std::pair{4, std::vector<std::string>{"1", "\"Hridel\"", "\"1\"", "\"D20x100\"",
                                                "\"11 600\"", "\"brousit\"", "\"2\""}},
          std::pair{3, std::vector<std::string>{"12", "\"Sroub M6\"", "\"4\"", "\"M6x20\"",
                                                "\"8.8\"", "\"CSN 02 1143\"", "\"\""}}})
        for (int j = 1; j <= 7; ++j)
            expected.push_back("DrawingTable.SetCellString(" + std::to_string(i) + ", " +
                               std::to_string(j) + ", " + values[j - 1] + ")");
    for (const char* c :
         {"Document.Selection", "Selection.Clear()", "Selection.Add(<DrawingTable>)",
          "Selection.VisProperties", "VisPropertySet.SetRealWidth(2, 1)"})
        expected.push_back(c);
    EXPECT_EQ(takeCalls(*session), expected);
    EXPECT_THAT(host.statuses, Contains("Catie upravuje pocatecni bod"));
    EXPECT_EQ(host.count("pending"), 4); // two fixed points and one per part row
}

TEST(PartsTable, LayoutLinesAsTheWorkedExamplesGiveThem) {
    const PartsList rows = threeRows();
    struct Case {
        const char* what;
        std::string text;
        long tableRows;
        std::vector<std::string> lastRow; // grid row 1
    };
    const Case cases[] = {
        {"no free rows",
         withLine("/volny", "/volny;0"),
         4,
         {"1", "Hridel", "1", "D20x100", "11 600", "brousit", "2"}},
        {"no column map: every column the name", withoutLine("/razeni"), 9,
         std::vector<std::string>(7, "Hridel")},
        {"map of sheet, position as number, size",
         withLine("/razeni", "/razeni;3;1;5;0;0;0;2"),
         9,
         {"2", "1", "D20x100", "Hridel", "Hridel", "Hridel", "1"}},
        {"font name on every cell",
         withLine("-/fontname", "/fontname;Arial (TrueType)"),
         9,
         {"1", "Hridel", "1", "D20x100", "11 600", "brousit", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto session = drawingSession();
        FakeCommandHost host;
        createPartsTable(host, *session, c.text, rows);
        const Json table = drawingView(*session)["tables"][0];
        auto cells = cellTexts(table);
        ASSERT_EQ(static_cast<long>(cells.size()), c.tableRows);
        EXPECT_EQ(cells.back(), c.lastRow);
        EXPECT_EQ(host.statuses.back(), "Tabulka vytvorena Ok ");
    }
    auto session = drawingSession();
    FakeCommandHost host;
    createPartsTable(host, *session, withLine("-/fontname", "/fontname;Arial (TrueType)"), rows);
    EXPECT_EQ(drawingView(*session)["tables"][0]["cells"][4][2]["fontName"], "Arial (TrueType)");
    EXPECT_EQ(callsOf(takeCalls(*session), "DrawingText.SetFontName").size(), 7u * 9u);
}

TEST(PartsTable, WithoutThicknessTheSelectionIsNotTouched) {
    DrawingContent drawing;
    drawing.texts = Json::array({{{"text", "ahoj"}, {"x", 1}, {"y", 2}}});
    drawing.selection = Json::array({{{"sheet", 1}, {"view", 1}, {"text", 1}}});
    auto session = drawingSession(drawing);
    FakeCommandHost host;
    createPartsTable(host, *session, withoutLine("/tlouska_cary"), threeRows());
    EXPECT_THAT(host.statuses, Not(Contains("Catie meni tlousku cary")));
    EXPECT_THAT(callsOf(takeCalls(*session), "Selection"), IsEmpty());
    EXPECT_EQ(Json::parse(session->toJson())["documents"][0]["selection"].size(), 1u);
    EXPECT_EQ(drawingView(*session)["tables"][0]["lineWidth"], 1);
}

TEST(PartsTable, ThicknessChangesOnlyTheNewTable) {
    // The user had another table selected: it keeps its line width.
    DrawingContent drawing;
    drawing.tables = Json::array(
        {{{"lineWidth", 3}, {"rowSizes", {5}}, {"columnSizes", {5}}, {"cells", {{"x"}}}}});
    drawing.selection = Json::array({{{"sheet", 1}, {"view", 1}, {"table", 1}}});
    auto session = drawingSession(drawing);
    FakeCommandHost host;
    createPartsTable(host, *session, defaultParameterText(), threeRows());
    const Json state = Json::parse(session->toJson());
    EXPECT_EQ(drawingView(*session)["tables"][0]["lineWidth"], 3);
    EXPECT_EQ(drawingView(*session)["tables"][1]["lineWidth"], 2);
    EXPECT_EQ(state["documents"][0]["selection"],
              Json::array({{{"sheet", 1}, {"view", 1}, {"table", 2}}}));
}

TEST(PartsTable, AnchorPointAfterTheFirstRowHeight) {
    auto session = drawingSession();
    FakeCommandHost host;
    createPartsTable(host, *session, withLine("/AnchorPoint", "/AnchorPoint;3"), threeRows());
    std::vector<std::string> calls = takeCalls(*session);
    auto at = std::find(calls.begin(), calls.end(), "DrawingTable.SetrowSize(1, 4.9)");
    ASSERT_NE(at, calls.end());
    EXPECT_EQ(*(at + 1), "DrawingTable.AnchorPoint = 3");
    EXPECT_EQ(drawingView(*session)["tables"][0]["anchorPoint"], 3);
    auto s = std::find(host.statuses.begin(), host.statuses.end(), "Catie upravuje pocatecni bod");
    ASSERT_NE(s, host.statuses.end());
    EXPECT_EQ(*(s - 1), "Catie upravuje velikost 1 radku");
}

TEST(PartsTable, FaultInTheMiddleLeavesThePartialTable) {
    DrawingContent drawing;
    drawing.faults = Json::array({{{"member", "SetCellString"},
                                   {"after", 9},
                                   {"number", -2147467259},
                                   {"description", "Metoda SetCellString selhala"}}});
    auto session = drawingSession(drawing);
    FakeCommandHost host;
    createPartsTable(host, *session, defaultParameterText(), threeRows());
    auto cells = cellTexts(drawingView(*session)["tables"][0]);
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[0][6], "List");
    EXPECT_EQ(cells[8][1], "Hridel"); // cells 8 and 9 written, the tenth refused
    EXPECT_EQ(cells[8][2], "");
    EXPECT_EQ(host.statuses.back(), "-2147467259 Metoda SetCellString selhala");
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.commandsEnabled);
    EXPECT_THAT(callsOf(takeCalls(*session), "Selection"), IsEmpty());
}

TEST(PartsTable, ColumnMapErrorsComeAfterTheTableStands) {
    struct Case {
        std::string line;
        long number;
    };
    const Case cases[] = {{"/razeni;1;;2;5;4;6;3", errc::TypeMismatch},
                          {"/razeni;1;0;2;5;4;6;7", errc::SubscriptOutOfRange},
                          {"/razeni;1;0;-1;5;4;6;3", errc::SubscriptOutOfRange}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto session = drawingSession();
        FakeCommandHost host;
        createPartsTable(host, *session, withLine("/razeni", c.line), threeRows());
        auto cells = cellTexts(drawingView(*session)["tables"][0]);
        ASSERT_EQ(cells.size(), 9u);
        EXPECT_EQ(cells[0][0], "Pozice");
        EXPECT_EQ(host.statuses.back().rfind(std::to_string(c.number) + " ", 0), 0u)
            << host.statuses.back();
        EXPECT_FALSE(host.busy);
    }
}

TEST(PartsTable, BadLayoutEndsBeforeCatiaIsTouched) {
    const std::string cases[] = {withLine("/volny", "/volny;-1"), withLine("/volny", "/volny;2.5"),
                                 withLine("/sirka", "/sirka;1;2;3"),
                                 withLine("/pozice", "/pozice;100")};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        auto session = drawingSession();
        FakeCommandHost host;
        createPartsTable(host, *session, text, threeRows());
        EXPECT_THAT(takeCalls(*session), IsEmpty());
        ASSERT_FALSE(host.statuses.empty());
        EXPECT_THAT(host.statuses, Not(Contains("Cekam na Catii")));
        EXPECT_NE(host.statuses.back().find(' '), std::string::npos);
        EXPECT_FALSE(host.busy);
    }
    // A short "/sirka1" is no matter for the whole table.
    auto session = drawingSession();
    FakeCommandHost host;
    createPartsTable(host, *session, withLine("/sirka1", "/sirka1;1;2"), threeRows());
    EXPECT_EQ(host.statuses.back(), "Tabulka vytvorena Ok ");
}

TEST(PartsTable, GuardsEndSilentlyOrWithTheirStatus) {
    auto session = drawingSession();
    FakeCommandHost empty;
    createPartsTable(empty, *session, defaultParameterText(), {});
    EXPECT_THAT(empty.calls, IsEmpty());

    FakeCommandHost none;
    none.sessionFound = false;
    createPartsTable(none, *session, defaultParameterText(), threeRows());
    EXPECT_THAT(none.events, ElementsAre("session"));
    EXPECT_THAT(takeCalls(*session), IsEmpty());

    DrawingContent product;
    product.name = "Product1.CATProduct";
    auto other = drawingSession(product);
    FakeCommandHost host;
    createPartsTable(host, *other, defaultParameterText(), threeRows());
    EXPECT_THAT(host.events, ElementsAre("session", "busy:1", "stat:Cekam na Catii",
                                         "stat:Neni aktivni CATDrawing", "busy:0"));
}

TEST(OneRowTable, DefaultTextGivesTwoRowsOfSixColumns) {
    auto session = drawingSession();
    FakeCommandHost host;
    createOneRowTable(host, *session, defaultParameterText(), threeRows(), 2);
    const Json table = drawingView(*session)["tables"][0];
    using Row = std::vector<std::string>;
    EXPECT_THAT(cellTexts(table),
                ElementsAre(Row{"Pozice", "nazev", "Kusu", "Ciste rozmery", "Material", "Poznamka"},
                            Row{"12", "Sroub M6", "4", "M6x20", "8.8", "CSN 02 1143"}));
    EXPECT_EQ(table["columnSizes"], Json({13.88, 43.67, 15.76, 37.51, 34.61, 44.6}));
    EXPECT_EQ(table["rowSizes"], Json({4.9, 6.8}));
    EXPECT_THAT(host.events,
                ElementsAre("session", "stat:Cekam na Catii", "stat:Catie vytvari tabulku",
                            "pending", "stat:Catie upravuje velikost 1 radku",
                            "stat:Catie upravuje sirku slopcu", "stat:Catie upravuje font",
                            "stat:Catie upravuje font 2/2", "stat:Catie doplnuje hlavicku",
                            "pending", "stat:Catie meni tlousku cary",
                            "stat:Tabulka vytvorena Ok "));
    const auto calls = takeCalls(*session);
    EXPECT_EQ(callsOf(calls, "DrawingTable.GetCellObject").size(), 12u);
    EXPECT_EQ(callsOf(calls, "DrawingTable.SetCellString").size(), 12u);
    EXPECT_THAT(callsOf(calls, "DrawingTables.Add"),
                ElementsAre("DrawingTables.Add(100, 100, 2, 6, 6.8, 20)"));
}

TEST(OneRowTable, AnchorPointDirectlyAfterAddAndShortLinesOfTheOtherTable) {
    auto session = drawingSession();
    // The calls of the literal path.
    session->setCallMode(CallMode::Literal);
    FakeCommandHost host;
    // The column map and the free rows are read, not used: lines that break the whole table
    // are no matter here.
    std::string text = withLine("/sirka", "/sirka;1;2") +
                       "/AnchorPoint;4\r\n/volny;-1\r\n/razeni;1;;2;5;4;6;9\r\n";
    createOneRowTable(host, *session, text, threeRows(), 0);
    const auto calls = takeCalls(*session);
    auto add = std::find_if(calls.begin(), calls.end(), [](const std::string& c) {
        return c.rfind("DrawingTables.Add", 0) == 0;
    });
    ASSERT_NE(add, calls.end());
    EXPECT_EQ(*(add + 1), "DrawingTable.AnchorPoint = 4");
    EXPECT_EQ(host.statuses.at(2), "Catie upravuje pocatecni bod");
    EXPECT_EQ(host.statuses.back(), "Tabulka vytvorena Ok ");

    FakeCommandHost shortLine;
    createOneRowTable(shortLine, *session, withLine("/sirka1", "/sirka1;1;2;3"), threeRows(), 0);
    EXPECT_EQ(shortLine.statuses.back().rfind("9 ", 0), 0u) << shortLine.statuses.back();
    EXPECT_THAT(takeCalls(*session), IsEmpty());
}

TEST(OneRowTable, WithoutCurrentRowTheTableKeepsItsHeader) {
    auto session = drawingSession();
    FakeCommandHost host;
    createOneRowTable(host, *session, defaultParameterText(), threeRows(), std::nullopt);
    auto cells = cellTexts(drawingView(*session)["tables"][0]);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0][0], "Pozice");
    EXPECT_EQ(cells[1], std::vector<std::string>(6));
    EXPECT_EQ(host.statuses.back(), "91 Neni vybrany zadny radek seznamu");
    EXPECT_THAT(host.events, Not(Contains("busy:1")));
    EXPECT_TRUE(host.commandsEnabled);

    FakeCommandHost empty;
    createOneRowTable(empty, *session, defaultParameterText(), {}, 0);
    EXPECT_THAT(empty.calls, IsEmpty());
}

} // namespace
} // namespace polozkar::catia
