// A person's clicks in the simulated CATIA window (a sheet's tab, a table of the drawing) and
// the call log a window shares with the batch script.
#include "catia/facade/facade.h"
#include "catia/sim/sim_session.h"
#include "catia/sim/watched_catia.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace polozkar::catia {
namespace {

using sim::SimSession;
using ::testing::ElementsAre;
using Json = nlohmann::ordered_json;

// A product document and the active drawing D: sheet S1 with views V1 (tables of line widths 1
// and 3) and V2 (one table of width 5), sheet S2 without tables; table 1 of V1 selected.
constexpr const char* kSession = R"({"active": "D.CATDrawing", "documents": [
    {"name": "P.CATProduct", "product": {"partNumber": "P"}},
    {"name": "D.CATDrawing", "sheets": [
      {"name": "S1", "views": [
        {"name": "V1", "tables": [{"lineWidth": 1, "cells": [["a"]]},
                                  {"lineWidth": 3, "cells": [["b", "c"]]}]},
        {"name": "V2", "tables": [{"lineWidth": 5, "cells": [["d"]]}]}]},
      {"name": "S2"}],
     "selection": [{"sheet": 1, "view": 1, "table": 1}], "selectionLineWidth": 1}]})";

Json drawingState(const SimSession& s) {
    return Json::parse(s.toJson())["documents"][1];
}

TEST(SimUserClicks, APickMakesTheTableTheWholeSelectionWithItsLineWidth) {
    struct Case {
        std::size_t view, table;
        bool done;
        Json selection;
        long long lineWidth;
    };
    const Json untouched = Json::array({{{"sheet", 1}, {"view", 1}, {"table", 1}}});
    const Case cases[] = {
        {1, 2, true, Json::array({{{"sheet", 1}, {"view", 1}, {"table", 2}}}), 3},
        {2, 1, true, Json::array({{{"sheet", 1}, {"view", 2}, {"table", 1}}}), 5},
        {0, 0, true, Json::array(), 1}, // beside every table: nothing selected
        {7, 0, true, Json::array(), 1}, // table 0 whatever the view
        {1, 3, false, untouched, 1},
        {3, 1, false, untouched, 1},
        {0, 1, false, untouched, 1},
    };
    for (const Case& c : cases) {
        auto s = SimSession::fromJson(kSession, "test");
        EXPECT_EQ(s->pickTable(c.view, c.table), c.done) << c.view << "/" << c.table;
        const Json d = drawingState(*s);
        EXPECT_EQ(d["selection"], c.selection) << c.view << "/" << c.table;
        EXPECT_EQ(d["selectionLineWidth"], c.lineWidth) << c.view << "/" << c.table;
    }
}

TEST(SimUserClicks, APickedTableIsWhatTheProgramFindsSelected) {
    auto s = SimSession::fromJson(kSession, "test");
    ASSERT_TRUE(s->pickTable(1, 2));
    Application app(s->createObject("Catia.application"));
    Selection selection = app.ActiveDocument().Selection();
    ASSERT_EQ(selection.Count(), 1);
    EXPECT_EQ(selection.Item(1).Type(), "DrawingTable");
    EXPECT_EQ(Table(selection.Item(1).Value()).NumberOfColumns(), 2);
    double width = 0;
    selection.VisProperties().GetRealWidth(width);
    EXPECT_EQ(width, 3.0);
}

TEST(SimUserClicks, ASheetTabMakesThatSheetActive) {
    auto s = SimSession::fromJson(kSession, "test");
    EXPECT_TRUE(s->activateSheet(2));
    EXPECT_EQ(drawingState(*s)["activeSheet"], 2);
    // A pick then looks at the new active sheet, which has no tables.
    EXPECT_FALSE(s->pickTable(1, 1));
    for (std::size_t bad : {0u, 3u})
        EXPECT_FALSE(s->activateSheet(bad)) << bad;
    EXPECT_EQ(drawingState(*s)["activeSheet"], 2);
}

TEST(SimUserClicks, NothingToClickOnWithoutAnActiveDrawing) {
    auto s = SimSession::fromJson(kSession, "test");
    ASSERT_TRUE(s->activate("P.CATProduct"));
    EXPECT_FALSE(s->activateSheet(1));
    EXPECT_FALSE(s->pickTable(1, 1));
    EXPECT_EQ(drawingState(*s)["activeSheet"], 1);
}

std::unique_ptr<sim::WatchedCatia> watched(bool keepForLog, SimSession*& session) {
    auto owned = SimSession::fromJson(kSession, "test");
    session = owned.get();
    return std::make_unique<sim::WatchedCatia>(sim::inProcess(std::move(owned)), keepForLog);
}

void callName(SimSession& s) {
    Application(s.createObject("Catia.application")).ActiveDocument().Name();
}

TEST(SimUserClicks, TheWindowTakesEachCommandsCallsAndTheScriptStillGetsThemAll) {
    SimSession* s = nullptr;
    auto w = watched(true, s);
    callName(*s);
    EXPECT_THAT(w->takeNewCalls(), ElementsAre("Application.ActiveDocument", "Document.Name"));
    Application(s->createObject("Catia.application")).ActiveDocument();
    EXPECT_THAT(w->takeNewCalls(), ElementsAre("Application.ActiveDocument"));
    callName(*s); // not yet taken by the window
    EXPECT_THAT(w->takeCallLog(), ElementsAre("Application.ActiveDocument", "Document.Name",
                                              "Application.ActiveDocument",
                                              "Application.ActiveDocument", "Document.Name"));
    EXPECT_THAT(w->takeCallLog(), ElementsAre());
    EXPECT_THAT(w->takeNewCalls(), ElementsAre());
}

TEST(SimUserClicks, WithoutAScriptTheWindowsCallsAreNotKept) {
    SimSession* s = nullptr;
    auto w = watched(false, s);
    callName(*s);
    EXPECT_EQ(w->takeNewCalls().size(), 2u);
    Application(s->createObject("Catia.application")).ActiveDocument();
    EXPECT_THAT(w->takeCallLog(), ElementsAre("Application.ActiveDocument"));
}

} // namespace
} // namespace polozkar::catia
