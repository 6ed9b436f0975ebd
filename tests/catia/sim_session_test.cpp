#include "catia/facade/facade.h"
#include "catia/sim/sim_session.h"
#include "core/error.h"
#include "support/throws_error.h"

#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace polozkar::catia {
namespace {

using polozkar::test::ThrowsError;
using sim::SimSession;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

const std::string kData = POLOZKAR_TEST_DATA_DIR;

TEST(SimSession, LoadsWindowsAndActiveDocument) {
    auto session = SimSession::fromFile(kData + "/session_drawing.json");
    EXPECT_THAT(session->windows(),
                ElementsAre("CATIA V5 - [Drawing1.CATDrawing]", "CATIASessionWnd"));
    Application app(session->createObject("catia.APPLICATION"));
    EXPECT_EQ(app.ActiveDocument().Name(), "Drawing1.CATDrawing");
}

TEST(SimSession, WrittenStateReadsBackToTheSameState) {
    auto session = SimSession::fromFile(kData + "/session_drawing.json");
    std::string first = session->toJson();
    std::string second = SimSession::fromJson(first, "written")->toJson();
    EXPECT_EQ(first, second);

    Json j = Json::parse(first);
    EXPECT_EQ(j["active"], "Drawing1.CATDrawing");
    EXPECT_EQ(j["products"]["Sub"]["partNumber"], "Sub-Assembly");
    const Json& drawing = j["documents"][0];
    EXPECT_EQ(drawing["activeSheet"], 2);
    EXPECT_EQ(drawing["sheets"][1]["activeView"], 2);
    EXPECT_EQ(drawing["sheets"][2]["isDetail"], true);
    // Every cell written as an object, every table with its sizes.
    const Json& table = drawing["sheets"][1]["views"][1]["tables"][0];
    EXPECT_EQ(table["cells"][0][0], Json::parse(R"({"text": "Pozice", "fontName": "SSS1",
                                                    "fontSize": 3.5})"));
    EXPECT_EQ(table["cells"][0][1]["fontName"], "Arial");
    EXPECT_EQ(table["cells"][2][1]["text"], "");
    EXPECT_EQ(table["rowSizes"], Json::parse("[4.9, 6.8, 6.8]"));
    EXPECT_EQ(table["columnSizes"], Json::parse("[13.88, 43.67]"));
    EXPECT_EQ(table["x"], 100);
    EXPECT_EQ(table["y"], 50.5);
    EXPECT_EQ(drawing["selection"], Json::parse(R"([{"sheet": 2, "view": 2, "table": 1}])"));
    // Components keep the form they were given in.
    EXPECT_EQ(j["documents"][1]["product"]["components"],
              Json::parse(R"([{"ref": "Sub", "count": 2}, "Nut",
                              {"partNumber": "Inline", "components": ["Washer"]}])"));
    EXPECT_EQ(j["faults"][0]["after"], 1);
}

// CATIA's display refresh and a table's computation: on unless the file says otherwise, said
// in the written state only when off, answered and switched through the automation interface.
TEST(SimSession, DisplayRefreshAndTableComputation) {
    const std::string tables = R"("documents": [{"name": "D.CATDrawing", "sheets": [{"views": [
        {"tables": [{"cells": [["a"]]}, {"cells": [["b"]], "computeMode": 0}]}]}]}])";
    auto on = SimSession::fromJson(R"({"active": "D.CATDrawing", )" + tables + "}", "on");
    const Json onState = Json::parse(on->toJson());
    EXPECT_FALSE(onState.contains("refreshDisplay"));
    const Json& written = onState["documents"][0]["sheets"][0]["views"][0]["tables"];
    EXPECT_FALSE(written[0].contains("computeMode"));
    EXPECT_EQ(written[1]["computeMode"], 0);

    Application app(on->createObject("CATIA.Application"));
    EXPECT_TRUE(app.RefreshDisplay());
    app.setRefreshDisplay(false);
    EXPECT_FALSE(app.RefreshDisplay());
    Tables list = app.ActiveDocument().Sheets().ActiveSheet().Views().ActiveView().Tables();
    Table first(list.Item(1));
    EXPECT_EQ(first.ComputeMode(), CatTableComputeON);
    first.setComputeMode(CatTableComputeOFF);
    EXPECT_EQ(Table(list.Item(2)).ComputeMode(), CatTableComputeOFF);
    EXPECT_THAT([&] { first.setComputeMode(2); }, ThrowsError(errc::InvalidArgument));

    const std::string off = on->toJson();
    EXPECT_EQ(Json::parse(off)["refreshDisplay"], false);
    EXPECT_EQ(Json::parse(off)["documents"][0]["sheets"][0]["views"][0]["tables"][0]["computeMode"],
              0);
    EXPECT_EQ(SimSession::fromJson(off, "off")->toJson(), off);
}

TEST(SimSession, SampleSessionRoundTrips) {
    auto session =
        SimSession::fromFile(std::string(POLOZKAR_SOURCE_DIR) + "/examples/session-sample.json");
    std::string text = session->toJson();
    EXPECT_EQ(SimSession::fromJson(text, "written")->toJson(), text);
}

TEST(SimSession, EmptySessionHasNoDocument) {
    auto session = SimSession::fromJson("{}", "empty");
    EXPECT_TRUE(session->windows().empty());
    Application app(session->createObject("Catia.application"));
    EXPECT_THAT([&] { app.ActiveDocument(); },
                ThrowsError(errc::AutomationFailed, HasSubstr("ActiveDocument")));
    EXPECT_EQ(Json::parse(session->toJson()), Json::parse(R"({"windows": [], "active": null,
                                                              "documents": []})"));
}

TEST(SimSession, OnlyTheCatiaClassCanBeCreated) {
    auto session = SimSession::fromJson("{}", "empty");
    EXPECT_THAT([&] { session->createObject("Excel.Application"); },
                ThrowsError(errc::CannotCreateObject, HasSubstr("Excel.Application")));
}

TEST(SimSession, FileErrorsNameTheFileAndThePlace) {
    EXPECT_THAT(
        [&] { SimSession::fromFile(kData + "/session_malformed.json"); },
        ThrowsError(errc::InvalidProcedureCall, AllOf(HasSubstr("session_malformed.json"),
                                                      HasSubstr("na radku 3, sloupci 11"))));
    EXPECT_THAT([&] { SimSession::fromFile(kData + "/session_missing.json"); },
                ThrowsError(errc::FileNotFound, HasSubstr("session_missing.json")));
}

TEST(SimSession, MalformedContentNamesThePlace) {
    struct Case {
        std::string json;
        long number;
        std::string place;
    };
    const std::string doc = R"({"documents": [{"name": "P.CATProduct", "product": )";
    auto ones = [](int n) {
        std::string list = "[1";
        for (int i = 1; i < n; ++i)
            list += ",1";
        return list + "]";
    };
    const Case cases[] = {
        {"[1, 2]", errc::TypeMismatch, "relace.json, koren: ocekavan objekt"},
        {R"({"window": []})", errc::InvalidProcedureCall, "koren: neznamy klic \"window\""},
        {R"({"windows": ["a", 2]})", errc::TypeMismatch, "windows[1]: ocekavan text"},
        {doc + R"({"partNumber": "P", "components": ["a", "b", {"ref": "X"}]}}]})",
         errc::InvalidProcedureCall,
         "documents[0].product.components[2].ref: odkaz na neznamy produkt \"X\""},
        {doc + R"({"partNumber": "P", "components": [{"part": "a", "count": 0}]}}]})",
         errc::InvalidProcedureCall, "documents[0].product.components[0].count"},
        {doc + R"({"partNumber": "P", "components": [{"name": "a"}]}}]})",
         errc::InvalidProcedureCall, "documents[0].product.components[0]: komponenta potrebuje"},
        {doc + R"({"components": []}}]})", errc::InvalidProcedureCall,
         "documents[0].product: chybi klic \"partNumber\""},
        {R"({"products": {"A": {"components": [{"ref": "B"}]}, "B": {"components":
             [{"partNumber": "x", "components": [{"ref": "A"}]}]}}})",
         errc::InvalidProcedureCall, "kruhovy odkaz A -> B -> A"},
        {R"({"products": {"A": {"components": ["p", {"ref": "A"}]}}})", errc::InvalidProcedureCall,
         "kruhovy odkaz A -> A"},
        {R"({"active": "X", "documents": []})", errc::InvalidProcedureCall,
         "active: dokument \"X\" neni v documents"},
        {R"({"documents": [{"name": "D", "sheets": [{"name": "S"}], "activeSheet": 2}]})",
         errc::SubscriptOutOfRange,
         "documents[0].activeSheet: poradi 2 neexistuje (platne 1 az 1)"},
        {R"({"documents": [{"name": "D", "sheets": [{"name": "S"}],
             "selection": [{"sheet": 1, "view": 1, "table": 1}]}]})",
         errc::SubscriptOutOfRange, "documents[0].selection[0].table: poradi 1 neexistuje"},
        {R"({"documents": [{"name": "D", "sheets": [{"views": [{"tables": [
             {"rowSizes": [1], "cells": [["a"], ["b"]]}]}]}]}]})",
         errc::InvalidProcedureCall, "documents[0].sheets[0].views[0].tables[0].rowSizes"},
        {R"({"documents": [{"name": "D", "sheets": [{"views": [{"texts": [
             {"text": "a", "x": "100"}]}]}]}]})",
         errc::TypeMismatch, "documents[0].sheets[0].views[0].texts[0].x: ocekavano cislo"},
        {R"({"documents": [{"name": "D"}, {"name": "D"}]})", errc::InvalidProcedureCall,
         "documents[1].name: dokument \"D\" uz v relaci je"},
        {R"({"faults": [{"after": 1}]})", errc::InvalidProcedureCall,
         "faults[0]: chybi klic \"member\""},
        // Values the JSON library itself refuses, or would convert wrongly.
        {R"({"documents": [{"name": "D", "sheets": [],
             "selectionLineWidth": 1e400}]})",
         errc::InvalidProcedureCall, "relace.json: cislo mimo rozsah na radku 2, sloupci 36"},
        {R"({"windows": [-1e400]})", errc::InvalidProcedureCall,
         "cislo mimo rozsah na radku 1, sloupci 14"},
        {R"({"documents": [{"name": "D", "selectionLineWidth": "0.35"}]})", errc::TypeMismatch,
         "documents[0].selectionLineWidth: ocekavano cele cislo"},
        {R"({"documents": [{"name": "D", "selectionLineWidth": true}]})", errc::TypeMismatch,
         "documents[0].selectionLineWidth: ocekavano cele cislo"},
        // A line width is an index of the thickness table, a whole number.
        {R"({"documents": [{"name": "D", "selectionLineWidth": 0.35}]})", errc::TypeMismatch,
         "documents[0].selectionLineWidth: ocekavano cele cislo"},
        {R"({"documents": [{"name": "D", "sheets": [{"views": [{"tables": [
             {"lineWidth": 0.35}]}]}]}]})",
         errc::TypeMismatch, "documents[0].sheets[0].views[0].tables[0].lineWidth: ocekavano cele"},
        {R"({"documents": [{"name": "D", "sheets": [{"views": [{"tables": [
             {"anchorPoint": 9}]}]}]}]})",
         errc::InvalidProcedureCall,
         "documents[0].sheets[0].views[0].tables[0].anchorPoint: kotva 9 neexistuje (platne 0 az "
         "8)"},
        {R"({"documents": [{"name": "D", "sheets": [{"views": [{"tables": [
             {"computeMode": 2}]}]}]}]})",
         errc::InvalidProcedureCall,
         "documents[0].sheets[0].views[0].tables[0].computeMode: rezim prepoctu 2 neexistuje "
         "(platne 0 az 1)"},
        {R"({"refreshDisplay": 0})", errc::TypeMismatch,
         "refreshDisplay: ocekavano true nebo false"},
        // Detail sheets stay behind the drawing sheets.
        {R"({"documents": [{"name": "D", "sheets": [{"name": "A"},
             {"name": "Detail", "isDetail": true}, {"name": "B"}]}]})",
         errc::InvalidProcedureCall,
         "documents[0].sheets[2]: vykresovy list \"B\" je za detailnim listem \"Detail\""},
        {R"({"documents": [{"name": 7}]})", errc::TypeMismatch, "documents[0].name: ocekavan text"},
        {R"({"documents": [{"name": "D", "sheets": [{"isDetail": "ano"}]}]})", errc::TypeMismatch,
         "documents[0].sheets[0].isDetail: ocekavano cele cislo"},
        {R"({"documents": [{"name": "D", "sheets": [{"isDetail": 4294967296}]}]})",
         errc::InvalidProcedureCall, "documents[0].sheets[0].isDetail: cislo 4294967296 je mimo"},
        {R"({"documents": [{"name": "D", "sheets": [{"views": [{"tables": [
             {"anchorPoint": 18446744073709551615}]}]}]}]})",
         errc::InvalidProcedureCall,
         "documents[0].sheets[0].views[0].tables[0].anchorPoint: cislo je mimo rozsah"},
        {R"({"documents": [{"name": "D", "sheets": [{"views": [{"tables": [
             {"rowSizes": [1, 1], "columnSizes": [1.5, 2.5, 3.5]}]}]}], "activeSheet": 1.5}]})",
         errc::TypeMismatch, "documents[0].activeSheet: ocekavano cele cislo"},
        {R"({"documents": [{"name": "D", "sheets": [{"views": [{"tables": [{"rowSizes": )" +
             ones(1001) + R"(, "columnSizes": )" + ones(1000) + "}]}]}]}]}",
         errc::InvalidProcedureCall,
         "documents[0].sheets[0].views[0].tables[0]: tabulka 1001 x 1000 ma vic nez 1000000"},
        {doc + R"({"partNumber": "P", "components": [{"part": "a", "count": -3}]}}]})",
         errc::InvalidProcedureCall, "documents[0].product.components[0].count: pocet musi"},
        {doc + R"({"partNumber": "P", "components": [{"part": "a", "count": 2147483648}]}}]})",
         errc::InvalidProcedureCall, "documents[0].product.components[0].count: pocet je mimo"},
        {doc + R"({"partNumber": "P", "components": [{"part": "a", "count": 2147483647},
             "b"]}}]})",
         errc::InvalidProcedureCall,
         "documents[0].product.components[1]: produkt ma vic nez 2147483647 komponent"},
        {doc + R"({"partNumber": "P", "components": [{"ref": 3}]}}]})", errc::TypeMismatch,
         "documents[0].product.components[0].ref: ocekavan text"},
        // Nesting deep enough to exhaust the stack of a recursive copy; brackets in texts do
        // not count.
        {R"({"windows": )" + std::string(100000, '[') + std::string(100000, ']') +
             R"(, "active": null})",
         errc::InvalidProcedureCall,
         "relace.json: vnoreni hlubsi nez 512 urovni na radku 1, sloupci 524"},
        {R"({"windows": [")" + std::string(1000, '[') + R"("], "products": )" +
             std::string(513, '{') + "}",
         errc::InvalidProcedureCall, "vnoreni hlubsi nez 512 urovni na radku 1, sloupci 1542"},
        {R"({"faults": [{"member": "X", "after": 18446744073709551615}]})",
         errc::InvalidProcedureCall, "faults[0].after: cislo je mimo rozsah"},
        {R"({"faults": [{"member": "X", "number": 18446744073709551615}]})",
         errc::InvalidProcedureCall, "faults[0].number: cislo je mimo rozsah"},
        {R"({"active": 1, "documents": []})", errc::TypeMismatch, "active: ocekavan text"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT([&] { SimSession::fromJson(c.json, "relace.json"); },
                    ThrowsError(c.number, AllOf(HasSubstr(c.place), HasSubstr("relace.json"))))
            << c.json;
    }
}

// As COM does, the same question gives the same object, whether it is held in the session's
// state (sheets, tables, cells) or made when asked (collections, occurrences of products).
TEST(SimSession, AskingTwiceGivesTheSameObject) {
    using Reach = std::function<Object(const Object&)>;
    auto doc = [](const Object& app) { return app.get("ActiveDocument").toObject(); };
    auto sheets = [=](const Object& app) { return doc(app).get("Sheets").toObject(); };
    auto view = [=](const Object& app) {
        return sheets(app)
            .call("Item", {2})
            .toObject()
            .get("Views")
            .toObject()
            .call("Item", {2})
            .toObject();
    };
    auto selection = [=](const Object& app) { return doc(app).get("Selection").toObject(); };
    auto products = [=](const Object& app) {
        return doc(app).get("Product").toObject().get("Products").toObject();
    };
    const std::string drawing = kData + "/session_drawing.json";
    // S is large enough that its occurrences are kept only while asked for.
    const std::string product =
        R"({"active": "P", "products": {"S": {"components": [{"part": "x", "count": 70000}]}},
        "documents": [{"name": "P", "product": {"partNumber": "P",
                       "components": [{"ref": "S", "count": 3}]}}]})";
    const std::pair<const char*, Reach> drawingPaths[] = {
        {"document", doc},
        {"sheets", sheets},
        {"sheet by position",
         [=](const Object& a) { return sheets(a).call("Item", {1}).toObject(); }},
        {"sheet by name",
         [=](const Object& a) { return sheets(a).call("Item", {"Sheet.2"}).toObject(); }},
        {"view", view},
        {"tables", [=](const Object& a) { return view(a).get("Tables").toObject(); }},
        {"texts", [=](const Object& a) { return view(a).get("Texts").toObject(); }},
        {"cell",
         [=](const Object& a) {
             Object table = view(a).get("Tables").toObject().call("Item", {1}).toObject();
             return table.call("GetCellObject", {1, 2}).toObject();
         }},
        {"drawing root", [=](const Object& a) { return doc(a).get("DrawingRoot").toObject(); }},
        {"selection", selection},
        {"selected element",
         [=](const Object& a) { return selection(a).call("Item", {1}).toObject(); }},
        {"visual properties",
         [=](const Object& a) { return selection(a).get("VisProperties").toObject(); }},
    };
    const std::pair<const char*, Reach> productPaths[] = {
        {"top product", [=](const Object& a) { return doc(a).get("Product").toObject(); }},
        {"products", products},
        {"occurrence", [=](const Object& a) { return products(a).call("Item", {2}).toObject(); }},
        {"component of an occurrence",
         [=](const Object& a) {
             return products(a)
                 .call("Item", {3})
                 .toObject()
                 .get("Products")
                 .toObject()
                 .call("Item", {69999})
                 .toObject();
         }},
    };
    auto check = [](SimSession& session, const auto& paths) {
        Object app = session.createObject("Catia.Application");
        for (const auto& [name, reach] : paths) {
            Object first = reach(app);
            EXPECT_TRUE(first.sameAs(reach(app))) << name;
        }
    };
    check(*SimSession::fromFile(drawing), drawingPaths);
    check(*SimSession::fromJson(product, "relace.json"), productPaths);
    // Different occurrences of the same product stay different objects.
    auto session = SimSession::fromJson(product, "relace.json");
    Object all = products(session->createObject("Catia.Application"));
    EXPECT_FALSE(all.call("Item", {1}).toObject().sameAs(all.call("Item", {2}).toObject()));
}

// Handles share ownership of what they reach: used after the session has gone, they still
// answer from the state they saw.
TEST(SimSession, HandlesOutliveTheSession) {
    Object app;
    Object table;
    Object occurrence;
    {
        auto session = SimSession::fromFile(kData + "/session_drawing.json");
        app = session->createObject("Catia.Application");
        Object view = app.get("ActiveDocument")
                          .toObject()
                          .get("Sheets")
                          .toObject()
                          .call("Item", {2})
                          .toObject()
                          .get("Views")
                          .toObject()
                          .call("Item", {2})
                          .toObject();
        table = view.get("Tables").toObject().call("Item", {1}).toObject();
        auto products = SimSession::fromJson(R"({"active": "P", "documents": [{"name": "P",
            "product": {"partNumber": "P", "components": ["Nut", "Bolt"]}}]})",
                                             "relace.json");
        occurrence = products->createObject("Catia.Application")
                         .get("ActiveDocument")
                         .toObject()
                         .get("Product")
                         .toObject()
                         .get("Products")
                         .toObject()
                         .call("Item", {2})
                         .toObject();
    }
    EXPECT_EQ(app.get("ActiveDocument").toObject().get("Name").toText(), "Drawing1.CATDrawing");
    EXPECT_EQ(table.call("GetCellString", {1, 1}).toText(), "Pozice");
    table.call("SetCellString", {1, 1, "Poz."});
    EXPECT_EQ(table.call("GetCellString", {1, 1}).toText(), "Poz.");
    EXPECT_EQ(occurrence.get("PartNumber").toText(), "Bolt");
}

} // namespace
} // namespace polozkar::catia
