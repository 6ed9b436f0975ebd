#include "catia/facade/facade.h"
#include "catia/sim/sim_session.h"
#include "core/error.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace polozkar::catia {
namespace {

using polozkar::test::ThrowsError;

using sim::SimSession;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

class SimDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        session =
            SimSession::fromFile(std::string(POLOZKAR_TEST_DATA_DIR) + "/session_drawing.json");
        document = Application(session->createObject("Catia.application")).ActiveDocument();
    }
    Json state() const { return Json::parse(session->toJson()); }
    Json activeView() const { return state()["documents"][0]["sheets"][1]["views"][1]; }

    std::unique_ptr<SimSession> session;
    Document document;
};

TEST_F(SimDrawing, SizesGivenAsTextAreStoredAsNumbers) {
    Table t = document.Sheets().ActiveSheet().Views().ActiveView().Tables().Item(1);
    struct Case {
        Value size;
        bool accepted;
        double stored;
    };
    const Case cases[] = {
        {"13.88", true, 13.88}, {" 4.9 ", true, 4.9},        {7, true, 7.0},
        {2.5f, true, 2.5},      {"1e1", true, 10.0},         {"", false, 0},
        {Value(), false, 0},    {"abc", false, 0},           {"12,5", false, 0},
        {"5mm", false, 0},      {Value(Object()), false, 0},
    };
    for (const Case& c : cases) {
        auto set = [&] { t.SetColumnSize(1, c.size); };
        if (c.accepted) {
            EXPECT_NO_THROW(set()) << c.size.render();
            EXPECT_EQ(t.GetColumnSize(1), c.stored) << c.size.render();
            EXPECT_EQ(activeView()["tables"][0]["columnSizes"][0], c.stored) << c.size.render();
        } else {
            EXPECT_THAT(set, ThrowsError(errc::InvalidArgument, HasSubstr("SetColumnSize")))
                << c.size.render();
        }
    }
    // The same rule for every size member.
    TextObject cell = t.GetCellObject(1, 1);
    EXPECT_THAT([&] { t.SetrowSize(1, ""); }, ThrowsError(errc::InvalidArgument));
    EXPECT_THAT([&] { cell.SetFontSize(0, 0, Value()); }, ThrowsError(errc::InvalidArgument));
    // The line width is declared a whole number: a text that is no number does not convert.
    EXPECT_THAT([&] { document.Selection().VisProperties().SetRealWidth("x", 1); },
                ThrowsError(errc::TypeMismatch));
    Tables tables = document.Sheets().ActiveSheet().Views().ActiveView().Tables();
    EXPECT_THAT([&] { tables.Add(100, 100, 3, 7, Value(), 20); },
                ThrowsError(errc::InvalidArgument));
    EXPECT_EQ(tables.Count(), 1);
}

Tables activeTables(SimSession& session) {
    return Application(session.createObject("Catia.application"))
        .ActiveDocument()
        .Sheets()
        .ActiveSheet()
        .Views()
        .ActiveView()
        .Tables();
}

// A text handed for a number converts under the session's decimal separator alone, as
// automation converts it under the caller's regional settings; numbers go through as they are.
TEST(SimDrawingRegional, TextsForNumbersConvertUnderTheSessionsSeparator) {
    const std::string file = std::string(POLOZKAR_TEST_DATA_DIR) + "/session_drawing.json";
    const struct {
        const char* separator;
        Value size;
        std::optional<double> stored;
    } cases[] = {
        {",", "6,8", 6.8},
        {",", " 13,88 ", 13.88},
        {",", "6.8", std::nullopt},
        {",", "7", 7.0},
        {",", 6.8, 6.8},
        {",", "1,5e1", 15.0},
        {",", "1,2,3", std::nullopt},
        {".", "6.8", 6.8},
        {".", "6,8", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.separator) + " " + c.size.render());
        auto session = SimSession::fromFile(file, {c.separator});
        Tables tables = activeTables(*session);
        if (c.stored) {
            Table t = tables.Add(c.size, c.size, 2, 2, c.size, c.size);
            t.SetColumnSize(1, c.size);
            t.SetrowSize(1, c.size);
            EXPECT_EQ(t.GetColumnSize(1), *c.stored);
            EXPECT_EQ(t.GetRowSize(2), *c.stored);
            EXPECT_EQ(t.X(), *c.stored);
        } else {
            Table t = tables.Item(1);
            EXPECT_THAT([&] { t.SetColumnSize(1, c.size); },
                        ThrowsError(errc::InvalidArgument,
                                    "SetColumnSize: velikost " + c.size.render() + " neni cislo"));
            EXPECT_THAT([&] { tables.Add(c.size, 100, 2, 2, 5, 5); },
                        ThrowsError(errc::InvalidArgument, HasSubstr("souradnice")));
        }
    }
    // Whole numbers too: "1,0" is a column under ",", no number there in the form "1.0".
    auto czech = SimSession::fromFile(file, {","});
    Table t = activeTables(*czech).Item(1);
    t.object().call("SetColumnSize", {"1,0", 9});
    EXPECT_EQ(t.GetColumnSize(1), 9);
    EXPECT_THAT(
        [&] {
            t.object().call("SetColumnSize", {"1.0", 9});
        },
        ThrowsError(errc::TypeMismatch));
}

TEST_F(SimDrawing, NewTableWithCellsFontsAndSelection) {
    View view = document.Sheets().ActiveSheet().Views().ActiveView();
    Table t = view.Tables().Add(10, 20.5, 3, 2, "6.8", 20);
    t.SetrowSize(1, "4.9");
    t.SetColumnSize(2, "43.67");
    TextObject cell = t.GetCellObject(1, 2);
    cell.SetFontSize(0, 0, 2.5);
    cell.SetFontName(0, 0, "Arial (TrueType)");
    t.SetCellString(1, 2, "nazev");
    t.setAnchorPoint(4);
    EXPECT_EQ(t.NumberOfRows(), 3);
    EXPECT_EQ(t.NumberOfColumns(), 2);
    EXPECT_EQ(t.X(), 10.0);
    EXPECT_EQ(t.Y(), 20.5);
    EXPECT_EQ(t.AnchorPoint().toLong(), 4);
    EXPECT_TRUE(t.GetCellObject(1, 2).sameAs(cell));
    EXPECT_EQ(cell.Text(), "nazev");
    EXPECT_EQ(cell.GetFontName(), "Arial (TrueType)");
    EXPECT_EQ(cell.GetFontSize(), 2.5);

    Selection selection = document.Selection();
    selection.Add(t);
    selection.Add(t); // already selected
    selection.VisProperties().SetRealWidth(2, 1);

    Json tables = activeView()["tables"];
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[1]["rowSizes"], Json::parse("[4.9, 6.8, 6.8]"));
    EXPECT_EQ(tables[1]["columnSizes"], Json::parse("[20, 43.67]"));
    EXPECT_EQ(
        tables[1]["cells"][0][1],
        Json::parse(R"j({"text": "nazev", "fontName": "Arial (TrueType)", "fontSize": 2.5})j"));
    EXPECT_EQ(tables[1]["anchorPoint"], 4);
    // The width reaches every selected table, the one selected before too.
    EXPECT_EQ(tables[0]["lineWidth"], 2);
    EXPECT_EQ(tables[1]["lineWidth"], 2);
    Json drawing = state()["documents"][0];
    EXPECT_EQ(drawing["selection"], Json::parse(R"([{"sheet": 2, "view": 2, "table": 1},
                                                    {"sheet": 2, "view": 2, "table": 2}])"));
    EXPECT_EQ(drawing["selectionLineWidth"], 2);
}

TEST_F(SimDrawing, SelectionElementsAndLineWidthByReference) {
    Selection selection = document.Selection();
    ASSERT_EQ(selection.Count(), 1);
    SelectedElement first = selection.Item(1);
    EXPECT_EQ(first.Type(), "DrawingTable");
    Table selected(first.Value());
    EXPECT_TRUE(
        selected.sameAs(document.Sheets().ActiveSheet().Views().ActiveView().Tables().Item(1)));
    EXPECT_EQ(selected.GetCellString(2, 2), "Bolt");

    double width = 0;
    selection.VisProperties().GetRealWidth(width);
    EXPECT_EQ(width, 3);
    // The raw call: the variable is passed by reference, a plain value is refused.
    Value slot = Value::ref(0);
    selection.VisProperties().object().call("GetRealWidth", {slot});
    EXPECT_EQ(slot.toDouble(), 3);
    EXPECT_THAT([&] { selection.VisProperties().object().call("GetRealWidth", {0}); },
                ThrowsError(errc::TypeMismatch));

    TextObject text = document.Sheets().ActiveSheet().Views().ActiveView().Texts().Item(1);
    selection.Clear();
    selection.Add(text);
    EXPECT_EQ(selection.Item(1).Type(), "DrawingText");
    selection.Add(document.Sheets().ActiveSheet().Views().ActiveView());
    EXPECT_EQ(selection.Item(2).Type(), "DrawingView");
    EXPECT_EQ(state()["documents"][0]["selection"],
              Json::parse(R"([{"sheet": 2, "view": 2, "text": 1}, {"sheet": 2, "view": 2}])"));
    // A cell is no element of its own.
    EXPECT_THAT([&] { selection.Add(selected.GetCellObject(1, 1)); },
                ThrowsError(errc::InvalidArgument));
}

TEST_F(SimDrawing, TextsAreAddedWithTheirPlace) {
    Texts texts = document.Sheets().ActiveSheet().Views().ActiveView().Texts();
    TextObject t = texts.Add(" 12", 100, 100);
    t.SetFontName(0, 0, "Arial (TrueType)");
    t.SetFontSize(0, 0, 3.5);
    texts.Add(Value(2), "130", 100);
    EXPECT_EQ(texts.Count(), 3);
    Json list = activeView()["texts"];
    EXPECT_EQ(list[1], Json::parse(R"j({"text": " 12", "x": 100, "y": 100,
                                       "fontName": "Arial (TrueType)", "fontSize": 3.5})j"));
    EXPECT_EQ(list[2]["text"], "2");
    EXPECT_EQ(list[2]["x"], 130);
}

TEST_F(SimDrawing, SheetsByPositionAndNameAreTheSameObjects) {
    Sheets sheets = document.Sheets();
    ASSERT_EQ(sheets.Count(), 3);
    EXPECT_TRUE(sheets.Item(2).sameAs(sheets.Item("Sheet.2")));
    EXPECT_TRUE(sheets.Item(2).sameAs(sheets.ActiveSheet()));
    EXPECT_FALSE(sheets.Item(1).sameAs(sheets.Item(2)));
    EXPECT_THAT([&] { sheets.Item("Nový"); }, ThrowsError(errc::InvalidArgument));
    EXPECT_THAT([&] { sheets.Item(4); }, ThrowsError(errc::InvalidArgument));
    EXPECT_EQ(sheets.Item(1).IsDetail().toLong(), 0);
    EXPECT_EQ(sheets.Item(3).IsDetail().toLong(), -1);
}

TEST_F(SimDrawing, SheetNamesTakeTheTextOfNumbers) {
    Sheets sheets = document.Sheets();
    sheets.Item(1).setName(5);
    sheets.Item(2).setName(2.5);
    sheets.Item(3).setName(45296.13f);
    EXPECT_EQ(sheets.Item(1).Name(), "5");
    EXPECT_EQ(sheets.Item(2).Name(), "2.5");
    EXPECT_EQ(sheets.Item(3).Name(), "45296.13");
    Sheet added = sheets.Add(17);
    EXPECT_EQ(added.Name(), "17");
    EXPECT_EQ(sheets.Count(), 4);
    EXPECT_EQ(added.Views().ActiveView().Name(), "Main View");
    // A new drawing sheet lands before the detail sheet.
    EXPECT_TRUE(sheets.Item(3).sameAs(added));
    EXPECT_TRUE(sheets.Item(4).IsDetail().toBool());
    Json written = state()["documents"][0]["sheets"][2];
    EXPECT_EQ(written["name"], "17");
    EXPECT_EQ(written["isDetail"], false);
    EXPECT_EQ(written["views"].size(), 2u);
}

// The lookup by name follows every change of names and order: renames, new sheets, reorders;
// of two sheets of one name the first in the drawing's order is found.
TEST_F(SimDrawing, SheetsByNameFollowRenamesAddsAndReorders) {
    Sheets sheets = document.Sheets();
    const Sheet first = sheets.Item("Sheet.1");
    first.setName("A");
    EXPECT_TRUE(sheets.Item("A").sameAs(first));
    EXPECT_THAT([&] { sheets.Item("Sheet.1"); }, ThrowsError(errc::InvalidArgument));
    const Sheet added = sheets.Add("A"); // before the detail sheet: now third of four
    EXPECT_TRUE(sheets.Item("A").sameAs(first));
    sheets.Item(2).setName("B");
    document.DrawingRoot().reorder_Sheets({sheets.Item(2), added, sheets.Item(1), sheets.Item(4)});
    EXPECT_TRUE(sheets.Item("A").sameAs(added));
    first.setName("C");
    EXPECT_TRUE(sheets.Item("C").sameAs(first));
    EXPECT_TRUE(sheets.Item("A").sameAs(added));
    EXPECT_TRUE(sheets.Item("B").sameAs(sheets.Item(1)));
}

TEST_F(SimDrawing, ReorderSheetsTakesAnArrayOfAllSheets) {
    Sheets sheets = document.Sheets();
    Sheet active = sheets.ActiveSheet();
    document.DrawingRoot().reorder_Sheets({sheets.Item(2), sheets.Item(1), sheets.Item(3)});
    EXPECT_EQ(sheets.Item(1).Name(), "Sheet.2");
    EXPECT_EQ(sheets.Item(2).Name(), "Sheet.1");
    EXPECT_TRUE(sheets.ActiveSheet().sameAs(active));
    Json drawing = state()["documents"][0];
    EXPECT_EQ(drawing["activeSheet"], 1);
    EXPECT_EQ(drawing["selection"][0]["sheet"], 1);
    EXPECT_EQ(drawing["sheets"][2]["isDetail"], true);
}

TEST_F(SimDrawing, ReorderSheetsRefusesArraysNamingTheCause) {
    Sheets sheets = document.Sheets();
    const Sheet s1 = sheets.Item(1), s2 = sheets.Item(2), detail = sheets.Item(3);
    struct Case {
        const char* name;
        Value array;
        long number;
        std::string cause;
    };
    const Case cases[] = {
        {"too few sheets", Value(std::vector<Value>{s1.object(), s2.object()}),
         errc::InvalidArgument, "pole ma 2 listu, vykres 3"},
        {"a sheet twice", Value(std::vector<Value>{s1.object(), s1.object(), s2.object()}),
         errc::InvalidArgument, "list \"Sheet.1\" je v poli dvakrat"},
        {"not a sheet", Value(std::vector<Value>{s1.object(), Value(2), s2.object()}),
         errc::InvalidArgument, "prvek 1 pole (2) neni list vykresu"},
        {"detail before a drawing sheet",
         Value(std::vector<Value>{s1.object(), detail.object(), s2.object()}),
         errc::InvalidArgument, "detailni list \"Detail\" je v poli pred listem \"Sheet.2\""},
        {"detail first", Value(std::vector<Value>{detail.object(), s1.object(), s2.object()}),
         errc::InvalidArgument, "detailni list \"Detail\" je v poli pred listem \"Sheet.1\""},
        {"no array", Value(1), errc::TypeMismatch, "Nesouhlasi typ: ocekava pole listu, dostal 1"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT([&] { document.DrawingRoot().reorder_Sheets(c.array); },
                    ThrowsError(c.number, HasSubstr("reorder_Sheets: " + c.cause)))
            << c.name;
    }
    // Unchanged by the refused calls.
    EXPECT_EQ(sheets.Item(1).Name(), "Sheet.1");
    EXPECT_EQ(sheets.Item(3).Name(), "Detail");
}

TEST(SimDetailFlag, ReportsWhatTheFileGives) {
    auto s = SimSession::fromJson(
        R"({"active": "D.CATDrawing", "documents": [{"name": "D.CATDrawing", "sheets": [
            {"isDetail": 0}, {}, {"isDetail": true}, {"isDetail": -1}]}]})",
        "test");
    Sheets sheets = Application(s->createObject("Catia.application")).ActiveDocument().Sheets();
    // true is the Boolean True, as the automation interface reports it.
    EXPECT_EQ(sheets.Item(3).IsDetail().type(), Value::Type::Bool);
    EXPECT_EQ(sheets.Item(3).IsDetail().toLong(), -1);
    EXPECT_EQ(sheets.Item(1).IsDetail().type(), Value::Type::Long);
    EXPECT_EQ(sheets.Item(4).IsDetail().toLong(), -1);
    EXPECT_EQ(sheets.Item(1).IsDetail().toLong(), 0);
    EXPECT_EQ(sheets.Item(2).IsDetail().toLong(), 0);
    EXPECT_EQ(sheets.Item(2).Name(), "Sheet.2");
    Json written = Json::parse(s->toJson())["documents"][0]["sheets"];
    EXPECT_EQ(written[2]["isDetail"], true);
    EXPECT_EQ(written[3]["isDetail"], -1);
    EXPECT_EQ(written[0]["isDetail"], 0);
}

TEST(SimDocumentKinds, MembersFollowTheDocumentKind) {
    auto s =
        SimSession::fromFile(std::string(POLOZKAR_SOURCE_DIR) + "/examples/session-sample.json");
    Document product = Application(s->createObject("Catia.application")).ActiveDocument();
    EXPECT_EQ(product.Product().PartNumber(), "Product1");
    EXPECT_EQ(product.Selection().Count(), 0);
    EXPECT_THAT([&] { product.Sheets(); }, ThrowsError(errc::ObjectNoSuchMember));
    EXPECT_THAT([&] { product.DrawingRoot(); }, ThrowsError(errc::ObjectNoSuchMember));
}

TEST(SimProducts, OccurrencesShareTheirDefinition) {
    auto s = SimSession::fromJson(
        R"({"active": "P.CATProduct", "products": {"Sub": {"components": [{"part": "P", "count": 100000}]}},
            "documents": [{"name": "P.CATProduct", "product": {"partNumber": "Top",
            "components": ["A", {"ref": "Sub", "count": 3}, "B"]}}]})",
        "test");
    Products top =
        Application(s->createObject("Catia.application")).ActiveDocument().Product().Products();
    ASSERT_EQ(top.Count(), 5);
    EXPECT_THAT((std::vector<std::string>{top.Item(1).PartNumber(), top.Item(2).PartNumber(),
                                          top.Item(4).PartNumber(), top.Item(5).PartNumber()}),
                ElementsAre("A", "Sub", "Sub", "B"));
    Products sub = top.Item(3).Products();
    EXPECT_EQ(sub.Count(), 100000);
    EXPECT_EQ(sub.Item(100000).PartNumber(), "P");
    EXPECT_EQ(sub.Item(100000).Products().Count(), 0);
    EXPECT_THAT([&] { top.Item(6); }, ThrowsError(errc::InvalidArgument,
                                                  "Item: komponenta 6 neexistuje (platne 1 az 5)"));
    EXPECT_THAT([&] { sub.Item(1).Products().Item(1); },
                ThrowsError(errc::InvalidArgument, "Item: komponenta 1 neexistuje (zadny neni)"));
}

} // namespace
} // namespace polozkar::catia
