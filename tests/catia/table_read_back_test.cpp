#include "catia/commands/table_create.h"
#include "catia/commands/table_read_back.h"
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
using ::testing::IsEmpty;
using ::testing::Not;

// A 3 x 7 table as the creation makes it, with a free row and one part, selected.
DrawingContent partsTable() {
    DrawingContent drawing;
    drawing.tables =
        Json::array({{{"x", 100.5},
                      {"y", 20},
                      {"anchorPoint", 3},
                      {"rowSizes", {4.9, 6.8, 6.125}},
                      {"columnSizes", {13.88, 43.67, 15.76, 37.51, 34.61, 31.535, 14.685}},
                      {"cells",
                       {{{{"text", "Pozice"}, {"fontName", "Arial"}, {"fontSize", 2.5}},
                         "nazev",
                         "Kusu",
                         "Ciste rozmery",
                         "Material",
                         "Poznamka",
                         "List"},
                        {"", "", "", "", "", "", ""},
                        {"7", "Šroub", "4", "M6", "8.8", "žárově zinkovat", "2"}}}}});
    drawing.selection = Json::array({{{"sheet", 1}, {"view", 1}, {"table", 1}}});
    return drawing;
}

const char* const kParameters =
    "/tlouska_cary =1\r\n"
    "/fontname;Arial\r\n"
    "/fontsize;2,5\r\n"
    "/text;Pozice\r\n"
    "/sloupcu;7\r\n"
    "/radek;3\r\n"
    "/sirka;13,88;43,67;15,76;37,51;34,61;31,54;14,68\r\n"
    "/vyska1;4,9\r\n"
    "/vyska2;6,8\r\n"
    "/hlavicka;Pozice;nazev;Kusu;Ciste rozmery;Material;Poznamka;List\r\n"
    "/pozice;100,5;20\r\n"
    "/AnchorPoint;3\r\n";

TEST(ReadParameters, WritesTheReadBackTextInRegionalForm) {
    auto session = drawingSession(partsTable());
    FakeCommandHost host;
    std::string text3 = "old";
    readTableParameters(host, *session, ",", text3);
    EXPECT_EQ(text3, kParameters);
    EXPECT_THAT(host.events,
                ElementsAre("session", "stat:Cekam na Catii", "stat:Nacteni parametru Ok"));
    const auto calls = takeCalls(*session);
    ASSERT_GE(calls.size(), 13u);
    EXPECT_THAT(std::vector<std::string>(calls.begin() + 2, calls.begin() + 13),
                ElementsAre("Document.Selection", "Selection.Count", "Selection.VisProperties",
                            "VisPropertySet.GetRealWidth(&0)", "Selection.Item(1)",
                            "SelectedElement.Value", "SelectedElement.Type",
                            "DrawingTable.GetCellObject(1, 1)", "DrawingText.getFontName(0, 0)",
                            "DrawingText.GetFontSize(0, 0)", "DrawingText.Text"));
    EXPECT_EQ(callsOf(calls, "DrawingTable.GetColumnSize").size(), 7u);
    EXPECT_EQ(callsOf(calls, "DrawingTable.GetCellString").size(), 7u);
    EXPECT_EQ(calls.back(), "DrawingTable.AnchorPoint");
}

TEST(ReadParameters, SelectionThatIsNoTableGivesTheThicknessAlone) {
    DrawingContent drawing = partsTable();
    drawing.texts = Json::array({{{"text", "ahoj"}}});
    drawing.selection = Json::array({{{"sheet", 1}, {"view", 1}, {"text", 1}}});
    auto session = drawingSession(drawing);
    FakeCommandHost host;
    std::string text3 = "old";
    PartsList grid = {partsRow("A", "1", "1", "", "", "", "")};
    readTableIntoGrid(host, *session, ".", text3, grid);
    EXPECT_EQ(text3, "/tlouska_cary =1\r\n");
    EXPECT_EQ(grid.size(), 1u);
    EXPECT_THAT(host.events,
                ElementsAre("session", "stat:Cekam na Catii", "stat:Nacteni tabulky Ok", "rows:1"));
}

TEST(ReadParameters, OfSeveralSelectedObjectsOnlyTheFirstIsRead) {
    // A second, one-row table beside the parts table, and a text.
    DrawingContent drawing = partsTable();
    drawing.tables.push_back(
        {{"cells", {{"a", "b", "c", "d", "e", "f"}, {"1", "x", "", "", "", ""}}}});
    drawing.texts = Json::array({{{"text", "ahoj"}}});
    const Json parts = {{"sheet", 1}, {"view", 1}, {"table", 1}};
    const Json oneRow = {{"sheet", 1}, {"view", 1}, {"table", 2}};
    const Json text = {{"sheet", 1}, {"view", 1}, {"text", 1}};
    const PartsList old = {partsRow("A", "1", "1", "", "", "", "")};
    const PartsList read = {partsRow("Šroub", "7", "4", "2", "8.8", "M6", "žárově zinkovat")};
    const struct {
        const char* what;
        Json selection;
        std::string text3Start; // the read-back text up to its "/sirka" line
        PartsList grid;
    } cases[] = {
        {"parts table first",
         {parts, oneRow, text},
         "/tlouska_cary =1\r\n/fontname;Arial\r\n/fontsize;2,5\r\n/text;Pozice\r\n"
         "/sloupcu;7\r\n/radek;3\r\n",
         read},
        {"one-row table first",
         {oneRow, parts},
         "/tlouska_cary =1\r\n/fontname;SSS1\r\n/fontsize;3,5\r\n/text;a\r\n"
         "/sloupcu;6\r\n/radek;2\r\n",
         {}},
        {"text first", {text, parts}, "/tlouska_cary =1\r\n", old},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DrawingContent selected = drawing;
        selected.selection = c.selection;
        auto session = drawingSession(selected);
        FakeCommandHost host;
        std::string text3 = "old";
        PartsList grid = old;
        readTableIntoGrid(host, *session, ",", text3, grid);
        EXPECT_EQ(text3.substr(0, text3.find("/sirka")), c.text3Start);
        EXPECT_EQ(grid, c.grid);
        EXPECT_EQ(host.statuses.back(), "Nacteni tabulky Ok");
    }
}

TEST(ReadParameters, NothingSelectedOrNoDrawingKeepsText3) {
    DrawingContent nothing = partsTable();
    nothing.selection = Json::array();
    DrawingContent product = partsTable();
    product.name = "Product1.CATProduct";
    for (const auto& [drawing, status] : {std::pair{nothing, "Nejsou vybrany zadny objekty"},
                                          std::pair{product, "Neni aktivni CATDrawing"}}) {
        auto session = drawingSession(drawing);
        FakeCommandHost host;
        std::string text3 = "old";
        PartsList grid = {partsRow("A", "1", "1", "", "", "", "")};
        readTableIntoGrid(host, *session, ",", text3, grid);
        EXPECT_EQ(text3, "old");
        EXPECT_EQ(grid.size(), 1u);
        EXPECT_EQ(host.statuses.back(), status);
        EXPECT_THAT(host.events,
                    ElementsAre("session", "stat:Cekam na Catii", std::string("stat:") + status));
    }
}

TEST(ReadParameters, ErrorInTheMiddleKeepsTheLinesReadSoFar) {
    DrawingContent drawing = partsTable();
    drawing.faults = Json::array({{{"member", "GetRowSize"},
                                   {"after", 1},
                                   {"number", -2147467259},
                                   {"description", "Metoda GetRowSize selhala"}}});
    auto session = drawingSession(drawing);
    FakeCommandHost host;
    std::string text3;
    readTableParameters(host, *session, ",", text3);
    const std::string expected(kParameters);
    EXPECT_EQ(text3, expected.substr(0, expected.find("/vyska2")));
    EXPECT_EQ(host.statuses.back(), "-2147467259 Metoda GetRowSize selhala");
}

TEST(ReadTable, LoadsThePartsFromTheBottomUp) {
    auto session = drawingSession(partsTable());
    FakeCommandHost host;
    std::string text3;
    PartsList grid = {partsRow("old", "1", "1", "", "", "", "")};
    readTableIntoGrid(host, *session, ",", text3, grid);
    EXPECT_EQ(text3, kParameters);
    EXPECT_THAT(grid,
                ElementsAre(partsRow("Šroub", "7", "4", "2", "8.8", "M6", "žárově zinkovat")));
    EXPECT_TRUE(grid[0].checked);
    EXPECT_EQ(host.statuses.back(), "Nacteni tabulky Ok");
    EXPECT_EQ(host.events.back(), "rows:1");
    EXPECT_EQ(host.statuses.at(1), "Nacteni radky:3");
}

TEST(ReadTable, CellsAreReadFromTheBottomRowUp) {
    auto session = drawingSession(partsTable());
    FakeCommandHost host;
    std::string text3;
    PartsList grid;
    readTableIntoGrid(host, *session, ",", text3, grid);
    std::vector<std::string> cells = callsOf(takeCalls(*session), "DrawingTable.GetCellObject");
    // (1, 1) for the parameters; then each row's first and seventh cell, and a part row's
    // name, position, count, sheet, material, size and note.
    EXPECT_EQ(cells, (std::vector<std::string>{
                         "DrawingTable.GetCellObject(1, 1)", "DrawingTable.GetCellObject(3, 1)",
                         "DrawingTable.GetCellObject(3, 7)", "DrawingTable.GetCellObject(3, 2)",
                         "DrawingTable.GetCellObject(3, 1)", "DrawingTable.GetCellObject(3, 3)",
                         "DrawingTable.GetCellObject(3, 7)", "DrawingTable.GetCellObject(3, 5)",
                         "DrawingTable.GetCellObject(3, 4)", "DrawingTable.GetCellObject(3, 6)",
                         "DrawingTable.GetCellObject(2, 1)", "DrawingTable.GetCellObject(2, 7)",
                         "DrawingTable.GetCellObject(1, 1)", "DrawingTable.GetCellObject(1, 7)"}));
}

TEST(ReadTable, RoundTripThroughTheCreatedTable) {
    PartsList written = {partsRow("A", "0001", "2", "1", "11 373", "D20", "č. výkresu"),
                         partsRow("B", "0002", "1", "", "ocel", "20x30", ""),
                         partsRow("C", "0010", "4", "3", "", "", "")};
    auto session = drawingSession();
    FakeCommandHost create;
    createPartsTable(create, *session, defaultParameterText(), written);
    Json state = Json::parse(session->toJson());
    state["documents"][0]["selection"] = Json::array({{{"sheet", 1}, {"view", 1}, {"table", 1}}});
    auto selected = sim::SimSession::fromJson(state.dump(), "test");

    FakeCommandHost host;
    std::string text3;
    PartsList grid;
    readTableIntoGrid(host, *selected, ",", text3, grid);
    EXPECT_THAT(grid, ElementsAre(partsRow("A", "1", "2", "1", "11 373", "D20", "č. výkresu"),
                                  partsRow("B", "2", "1", "", "ocel", "20x30", ""),
                                  partsRow("C", "10", "4", "3", "", "", "")));
    EXPECT_THAT(host.statuses, ElementsAre("Cekam na Catii", "Nacteni radky:9", "Nacteni radky:8",
                                           "Nacteni radky:7", "Nacteni tabulky Ok"));
    EXPECT_NE(text3.find("/tlouska_cary =2\r\n"), std::string::npos);
    EXPECT_NE(text3.find("/radek;9\r\n"), std::string::npos);
}

TEST(ReadTable, SixColumnsEmptyTheGrid) {
    DrawingContent drawing;
    drawing.tables =
        Json::array({{{"cells", {{"a", "b", "c", "d", "e", "f"}, {"1", "x", "", "", "", ""}}}}});
    drawing.selection = Json::array({{{"sheet", 1}, {"view", 1}, {"table", 1}}});
    auto session = drawingSession(drawing);
    FakeCommandHost host;
    std::string text3;
    PartsList grid = {partsRow("A", "1", "1", "", "", "", "")};
    readTableIntoGrid(host, *session, ",", text3, grid);
    EXPECT_THAT(grid, IsEmpty());
    EXPECT_EQ(host.events.back(), "rows:0");
}

TEST(ReadTable, ErrorDuringTheImportKeepsTheGrid) {
    DrawingContent drawing = partsTable();
    drawing.faults = Json::array({{{"member", "GetCellObject"},
                                   {"after", 3},
                                   {"number", -2147467259},
                                   {"description", "Metoda GetCellObject selhala"}}});
    auto session = drawingSession(drawing);
    FakeCommandHost host;
    std::string text3;
    PartsList grid = {partsRow("A", "1", "1", "", "", "", ""),
                      partsRow("B", "2", "1", "", "", "", "")};
    const PartsList before = grid;
    readTableIntoGrid(host, *session, ",", text3, grid);
    EXPECT_EQ(grid, before);
    EXPECT_EQ(text3, kParameters);
    EXPECT_EQ(host.statuses.back(), "-2147467259 Metoda GetCellObject selhala");
    EXPECT_THAT(host.events, ::testing::Not(::testing::Contains("rows:0")));
}

// For a comparison: the calls, statuses and parts of "Tabulka" without its end (the final
// status and the row count); no text, no grid.
TEST(ReadSelectedTableParts, ReadsAsTabulkaDoes) {
    auto forTabulka = drawingSession(partsTable());
    FakeCommandHost tabulkaHost;
    std::string text3;
    PartsList grid;
    readTableIntoGrid(tabulkaHost, *forTabulka, ",", text3, grid);

    auto session = drawingSession(partsTable());
    FakeCommandHost host;
    const std::optional<SelectedTableParts> parts = readSelectedTableParts(host, *session, ",");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->parts, grid);
    EXPECT_EQ(parts->selected, 1);
    EXPECT_EQ(takeCalls(*session), takeCalls(*forTabulka));
    std::vector<std::string> withoutEnd = tabulkaHost.events;
    ASSERT_GE(withoutEnd.size(), 2u);
    EXPECT_THAT(std::vector<std::string>(withoutEnd.end() - 2, withoutEnd.end()),
                ElementsAre("stat:Nacteni tabulky Ok", "rows:1"));
    withoutEnd.resize(withoutEnd.size() - 2);
    EXPECT_EQ(host.events, withoutEnd);
}

// A table of its header alone has no parts, where "Tabulka" fails on its missing second row.
TEST(ReadSelectedTableParts, HeaderAloneIsATableWithoutParts) {
    DrawingContent drawing;
    drawing.tables =
        Json::array({{{"cells", Json::array({{"Pozice", "nazev", "Kusu", "Ciste rozmery",
                                              "Material", "Poznamka", "List"}})}}});
    drawing.selection = Json::array({{{"sheet", 1}, {"view", 1}, {"table", 1}}});
    auto session = drawingSession(drawing);
    FakeCommandHost host;
    const std::optional<SelectedTableParts> parts = readSelectedTableParts(host, *session, ",");
    ASSERT_TRUE(parts) << host.statuses.back();
    EXPECT_TRUE(parts->parts.empty());
    const std::vector<std::string> calls = takeCalls(*session);
    EXPECT_THAT(calls, Contains("DrawingTable.GetRowSize(1)"));
    EXPECT_THAT(calls, Not(Contains("DrawingTable.GetRowSize(2)")));
}

TEST(ReadSelectedTableParts, WhatIsNoPartsTableGivesNone) {
    DrawingContent text = partsTable();
    text.texts = Json::array({{{"text", "ahoj"}}});
    text.selection = Json::array({{{"sheet", 1}, {"view", 1}, {"text", 1}}});
    const struct {
        const char* what;
        DrawingContent drawing;
        const char* status;
    } cases[] = {
        {"a text", text, "Vybrany objekt neni tabulka"},
        {"six columns", selectedTable(3, 6), "Tabulka nema 7 sloupcu"},
        {"a failing cell",
         selectedTable(3, 7,
                       Json::array({{{"member", "GetCellObject"},
                                     {"after", 4},
                                     {"number", -2147467259},
                                     {"description", "Bunka selhala"}}})),
         "-2147467259 Bunka selhala"},
    };
    for (const auto& c : cases) {
        auto session = drawingSession(c.drawing);
        FakeCommandHost host;
        EXPECT_FALSE(readSelectedTableParts(host, *session, ",")) << c.what;
        EXPECT_EQ(host.statuses.back(), c.status) << c.what;
    }
}

} // namespace
} // namespace polozkar::catia
