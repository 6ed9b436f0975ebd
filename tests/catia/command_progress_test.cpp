#include "catia/commands/sheet_load.h"
#include "catia/commands/sheet_naming_commands.h"
#include "catia/commands/table_create.h"
#include "catia/commands/table_fill.h"
#include "catia/commands/tree_loading.h"
#include "catia/sim/sim_session.h"
#include "core/parameter_text.h"
#include "mock/fake_command_host.h"
#include "support/drawing_session.h"
#include "support/plan_walk.h"
#include "support/sheet_list_builder.h"
#include "support/sheet_session.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar::catia {
namespace {

using namespace polozkar::test;
using test::FakeCommandHost;
using Progress = std::vector<std::string>;

Json fault(const char* member, int after) {
    return Json::array({{{"member", member},
                         {"after", after},
                         {"number", -2147467259},
                         {"description", "Metoda selhala"}}});
}

// P holds a part A and an assembly S of the parts B and C.
std::unique_ptr<sim::SimSession> productSession(const Json& faults) {
    Json session = {
        {"windows", {"CATIA V5"}},
        {"active", "P.CATProduct"},
        {"documents",
         {{{"name", "P.CATProduct"},
           {"product",
            {{"partNumber", "P"},
             {"components", {"A", {{"partNumber", "S"}, {"components", {"B", "C"}}}}}}}}}},
        {"faults", faults}};
    return sim::SimSession::fromJson(session.dump(), "test");
}

PartsList grid(std::size_t n) {
    PartsList rows;
    for (std::size_t k = 1; k <= n; ++k)
        rows.push_back(partsRow("Dil " + std::to_string(k), "000" + std::to_string(k),
                                std::to_string(k), "", "11 373", "D25", ""));
    return rows;
}

SheetList renamedList() {
    SheetList list = loadedList({"S1", "S2"});
    list.rows[0].newName = "x";
    list.rows[1].newName = "y";
    return list;
}

struct Case {
    const char* name;
    // Runs the command on a fresh session with the faults given.
    std::function<void(FakeCommandHost&, const Json& faults)> run;
    Progress progress;      // to the end of a run without faults
    Json faults;            // one fault in the middle of the work
    Progress faultProgress; // to the end of that run
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        // The walk gives its share of 10,000 and the occurrences read at the start of each
        // product (where messages run) and after each part: A, a part of the top, and entering
        // S nothing tells S's size, so nothing is claimed; then S is taken as large as its
        // parts done say, B and C at their share of the four.
        {"walk by reference",
         [](FakeCommandHost& h, const Json& f) {
             loadProductTree(h, h, *productSession(f), WalkMode::ByReference);
         },
         {"0/10000 0", "0/10000 1", "0/10000 2", "5000/10000 3", "7500/10000 4", "end"},
         fault("PartNumber", 2),
         {"0/10000 0", "0/10000 1", "end"}},
        {"literal walk",
         [](FakeCommandHost& h, const Json& f) {
             loadProductTree(h, h, *productSession(f), WalkMode::Literal);
         },
         {"0/10000 0", "0/10000 1", "0/10000 2", "5000/10000 3", "7500/10000 4", "end"},
         fault("PartNumber", 2),
         {"0/10000 0", "0/10000 1", "end"}},
        // 8 table rows get their fonts, then the 2 part rows their texts; the first part row's
        // texts fail after the 7 header texts.
        {"Command11",
         [](CommandHost& h, const Json& f) {
             DrawingContent drawing;
             drawing.faults = f;
             createPartsTable(h, *drawingSession(drawing), defaultParameterText(), grid(2));
         },
         {"0/10", "1/10", "2/10", "3/10", "4/10", "5/10", "6/10", "7/10", "8/10", "9/10", "10/10",
          "end"},
         fault("SetCellString", 7),
         {"0/10", "1/10", "2/10", "3/10", "4/10", "5/10", "6/10", "7/10", "8/10", "end"}},
        // Rows 2 to 4 below the header: one emptied, two filled.
        {"Command30",
         [](CommandHost& h, const Json& f) {
             fillPartsTable(h, *drawingSession(selectedTable(4, 7, f)), grid(2));
         },
         {"0/3", "1/3", "2/3", "3/3", "end"},
         fault("SetCellString", 8),
         {"0/3", "1/3", "end"}},
        {"Command16",
         [](CommandHost& h, const Json& f) {
             fillOneRowTable(h, *drawingSession(selectedTable(2, 6, f)), grid(2), 0);
         },
         {"0/1", "1/1", "end"},
         fault("SetCellString", 3),
         {"0/1", "end"}},
        // The document's name is read first, then each sheet's.
        {"Command21",
         [](CommandHost& h, const Json& f) {
             SheetList list;
             loadSheetList(h, *sheetsSession({"S1", "S3", "*D"}, "Drawing1.CATDrawing", f), list,
                           grid(1));
         },
         {"0/3", "1/3", "2/3", "3/3", "end"},
         fault("IsDetail", 1),
         {"0/3", "1/3", "end"}},
        {"Command23",
         [](CommandHost& h, const Json& f) {
             renameSheetsInCatia(h, *sheetsSession({"S1", "S2"}, "Drawing1.CATDrawing", f),
                                 renamedList());
         },
         {"0/2", "1/2", "2/2", "end"},
         fault("Item", 1),
         {"0/2", "1/2", "end"}},
    };
    return all;
}

// The bar ends after the pointer is restored and before the window is shown what the command
// left, exactly once.
void expectEndedInPlace(const FakeCommandHost& host, const char* name) {
    EXPECT_EQ(host.count("progress:end"), 1) << name;
    auto end = std::find(host.calls.begin(), host.calls.end(), "progress:end");
    auto ended = std::find(host.calls.begin(), host.calls.end(), "ended");
    EXPECT_LT(end, ended) << name;
    EXPECT_FALSE(host.busy) << name;
    EXPECT_TRUE(host.commandsEnabled) << name;
}

TEST(CommandProgress, EachLongCommandCountsItsStepsAndEndsTheBar) {
    for (const Case& c : cases()) {
        FakeCommandHost host;
        c.run(host, Json::array());
        EXPECT_EQ(host.progress, c.progress) << c.name;
        EXPECT_THAT(host.statuses.back(), ::testing::Not(::testing::HasSubstr("selhala")))
            << c.name;
        expectEndedInPlace(host, c.name);
    }
}

TEST(CommandProgress, ErrorExitEndsTheBar) {
    for (const Case& c : cases()) {
        FakeCommandHost host;
        c.run(host, c.faults);
        EXPECT_EQ(host.statuses.back(), "-2147467259 Metoda selhala") << c.name;
        EXPECT_EQ(host.progress, c.faultProgress) << c.name;
        expectEndedInPlace(host, c.name);
    }
}

// A command that ends before its work (no session) never shows a bar, so none is removed.
TEST(CommandProgress, NoBarBeforeTheWork) {
    for (const Case& c : cases()) {
        FakeCommandHost host;
        host.sessionFound = false;
        c.run(host, Json::array());
        EXPECT_TRUE(host.progress.empty()) << c.name;
    }
}

} // namespace
} // namespace polozkar::catia
