#include "catia/commands/table_create.h"
#include "catia/commands/table_fill.h"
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

using Row = std::vector<std::string>;

PartsList grid(std::size_t n) {
    PartsList rows;
    for (std::size_t k = 1; k <= n; ++k)
        rows.push_back(partsRow("Dil " + std::to_string(k), "0007", std::to_string(k), "", "11 373",
                                k == 1 ? "D25" : "25x40", "pozn"));
    rows[0].cells[ColSheet] = "3";
    return rows;
}

TEST(OneRowFill, ReplacesRowTwoOfTheOneRowTable) {
    auto session = drawingSession(selectedTable(2, 6));
    FakeCommandHost host;
    fillOneRowTable(host, *session, grid(2), 0);
    EXPECT_THAT(cellTexts(drawingView(*session)["tables"][0]),
                ElementsAre(Row{"1.1", "1.2", "1.3", "1.4", "1.5", "1.6"},
                            Row{"7", "Dil 1", "1", "\u00F825", "11 373", "pozn"}));
    EXPECT_THAT(host.events, ElementsAre("session", "stat:Cekam na Catii",
                                         "stat:Vyplnovani tabulky ", "stat:Vlozeni dat Ok"));
    EXPECT_THAT(callsOf(takeCalls(*session), "DrawingTable.SetCellString"),
                ElementsAre("DrawingTable.SetCellString(2, 1, 7)",
                            "DrawingTable.SetCellString(2, 2, \"Dil 1\")",
                            "DrawingTable.SetCellString(2, 3, \"1\")",
                            "DrawingTable.SetCellString(2, 4, \"\u00F825\")",
                            "DrawingTable.SetCellString(2, 5, \"11 373\")",
                            "DrawingTable.SetCellString(2, 6, \"pozn\")"));
    FakeCommandHost second;
    fillOneRowTable(second, *session, grid(2), 1);
    EXPECT_EQ(cellTexts(drawingView(*session)["tables"][0])[1][3], "25x40");
}

TEST(OneRowFill, TablesOfTheWrongSizeAreLeftAlone) {
    for (auto [rows, columns] : {std::pair{2u, 7u}, std::pair{3u, 6u}}) {
        auto session = drawingSession(selectedTable(rows, columns));
        FakeCommandHost host;
        fillOneRowTable(host, *session, grid(1), 0);
        EXPECT_EQ(host.statuses.back(), "spatna velikost tabulky");
        EXPECT_THAT(callsOf(takeCalls(*session), "DrawingTable.SetCellString"), IsEmpty());
    }
}

TEST(OneRowFill, NoCurrentRowFailsAfterTheSizeTest) {
    auto session = drawingSession(selectedTable(2, 6));
    FakeCommandHost host;
    fillOneRowTable(host, *session, grid(1), std::nullopt);
    EXPECT_THAT(host.statuses, ElementsAre("Cekam na Catii", "Vyplnovani tabulky ",
                                           "91 Neni vybrany zadny radek seznamu"));
}

TEST(PartsFill, PartsFillTheBottomRowsAndTheRowsAboveAreEmptied) {
    auto session = drawingSession(selectedTable(12, 7));
    FakeCommandHost host;
    fillPartsTable(host, *session, grid(8));
    auto cells = cellTexts(drawingView(*session)["tables"][0]);
    EXPECT_EQ(cells[0], (Row{"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"}));
    for (std::size_t r = 1; r <= 3; ++r)
        EXPECT_EQ(cells[r], Row(7)) << r;
    EXPECT_EQ(cells[11], (Row{"1", "Dil 1", "1", "\u00F825", "11 373", "pozn", "3"}));
    EXPECT_EQ(cells[4], (Row{"8", "Dil 8", "8", "25x40", "11 373", "pozn", ""}));

    std::vector<std::string> expected = {"Cekam na Catii", "Vyplnovani tabulky "};
    for (int r = 12; r >= 5; --r)
        expected.push_back("Vyplnovani tabulky " + std::to_string(r) + "/");
    for (int r = 4; r >= 2; --r)
        for (int c = 1; c <= 7; ++c)
            expected.push_back("Mazani tabulky " + std::to_string(r) + "/" + std::to_string(c));
    expected.push_back("Vlozeni dat Ok");
    EXPECT_EQ(host.statuses, expected);
    EXPECT_THAT(host.events, Not(Contains("pending")));
}

TEST(PartsFill, CallsInTheirOrder) {
    auto session = drawingSession(selectedTable(4, 7));
    // The calls of the literal path.
    session->setCallMode(CallMode::Literal);
    FakeCommandHost host;
    fillPartsTable(host, *session, grid(2));
    std::vector<std::string> expected = {"Application.ActiveDocument",  "Document.Name",
                                         "Document.Selection",          "Selection.Count",
                                         "Selection.Item(1)",           "SelectedElement.Value",
                                         "SelectedElement.Type",        "DrawingTable.NumberOfRows",
                                         "DrawingTable.NumberOfColumns"};
    const std::vector<std::vector<std::string>> rows = {
        {"\"1\"", "\"Dil 1\"", "\"1\"", "\"\u00F825\"", "\"11 373\"", "\"pozn\"", "\"3\""},
        {"\"2\"", "\"Dil 2\"", "\"2\"", "\"25x40\"", "\"11 373\"", "\"pozn\"", "\"\""},
        std::vector<std::string>(7, "\"\"")};
    for (int r = 4; r >= 2; --r)
        for (int c = 1; c <= 7; ++c)
            expected.push_back("DrawingTable.SetCellString(" + std::to_string(r) + ", " +
                               std::to_string(c) + ", " + rows[4 - r][c - 1] + ")");
    EXPECT_EQ(takeCalls(*session), expected);
}

TEST(PartsFill, SizeRules) {
    struct Case {
        std::size_t rows, columns, parts;
        bool taken;
    };
    const Case cases[] = {{9, 7, 8, true}, {8, 7, 8, false}, {9, 6, 8, false}, {9, 8, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.columns));
        auto session = drawingSession(selectedTable(c.rows, c.columns));
        FakeCommandHost host;
        fillPartsTable(host, *session, grid(c.parts));
        EXPECT_EQ(host.statuses.back(), c.taken ? "Vlozeni dat Ok" : "spatna velikost tabulky");
        if (c.taken) {
            for (const std::string& s : host.statuses)
                EXPECT_NE(s.rfind("Mazani tabulky ", 0), 0u) << s;
        }
    }
}

TEST(PartsFill, RefillsATableTheCreationMade) {
    auto session = drawingSession();
    FakeCommandHost create;
    createPartsTable(create, *session, defaultParameterText(), grid(6)); // 12 rows
    // The user selects the table in CATIA.
    Json state = Json::parse(session->toJson());
    state["documents"][0]["selection"] = Json::array({{{"sheet", 1}, {"view", 1}, {"table", 1}}});
    auto selected = sim::SimSession::fromJson(state.dump(), "test");
    FakeCommandHost host;
    fillPartsTable(host, *selected, grid(8));
    auto cells = cellTexts(drawingView(*selected)["tables"][0]);
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_EQ(cells[0][0], "Pozice");
    EXPECT_EQ(cells[3], Row(7));
    EXPECT_EQ(cells[4][1], "Dil 8");
    EXPECT_EQ(cells[11][1], "Dil 1");
}

TEST(SelectedTable, OpeningStatusesOfBothFills) {
    DrawingContent nothing = selectedTable(2, 6);
    nothing.selection = Json::array();
    DrawingContent text = selectedTable(2, 6);
    text.texts = Json::array({{{"text", "ahoj"}}});
    text.selection = Json::array({{{"sheet", 1}, {"view", 1}, {"text", 1}}});
    DrawingContent view = selectedTable(2, 6);
    view.selection = Json::array({{{"sheet", 1}, {"view", 1}}});
    DrawingContent product = selectedTable(2, 6);
    product.name = "Product1.CATProduct";
    const std::pair<DrawingContent, std::string> cases[] = {
        {nothing, "Nejsou vybrany zadny objekty"},
        {text, "Spatny vyber"},
        {view, "Spatny vyber"},
        {product, "Neni aktivni CATDrawing"}};
    for (const auto& [drawing, status] : cases) {
        SCOPED_TRACE(status);
        for (bool whole : {false, true}) {
            auto session = drawingSession(drawing);
            FakeCommandHost host;
            if (whole)
                fillPartsTable(host, *session, grid(1));
            else
                fillOneRowTable(host, *session, grid(1), 0);
            EXPECT_EQ(host.statuses, (std::vector<std::string>{"Cekam na Catii", status}));
            EXPECT_THAT(callsOf(takeCalls(*session), "DrawingTable"), IsEmpty());
        }
    }
    auto session = drawingSession(selectedTable(2, 6));
    FakeCommandHost empty;
    fillOneRowTable(empty, *session, {}, 0);
    fillPartsTable(empty, *session, {});
    EXPECT_THAT(empty.calls, IsEmpty());
}

TEST(PartsFill, FaultLeavesTheCellsWrittenSoFar) {
    DrawingContent drawing = selectedTable(4, 7);
    drawing.faults = Json::array({{{"member", "SetCellString"},
                                   {"after", 8},
                                   {"number", -2147467259},
                                   {"description", "Metoda SetCellString selhala"}}});
    auto session = drawingSession(drawing);
    FakeCommandHost host;
    fillPartsTable(host, *session, grid(2));
    auto cells = cellTexts(drawingView(*session)["tables"][0]);
    EXPECT_EQ(cells[3][6], "3");
    EXPECT_EQ(cells[2][0], "2");
    EXPECT_EQ(cells[2][1], "3.2"); // the refused cell
    EXPECT_EQ(host.statuses.back(), "-2147467259 Metoda SetCellString selhala");
    EXPECT_EQ(host.calls.back(), "ended");
}

} // namespace
} // namespace polozkar::catia
