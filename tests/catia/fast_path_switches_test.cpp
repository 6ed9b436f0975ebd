// The fast path of the commands: CATIA's display refresh off for a command of many calls, a
// table's computation off while it is filled, both given back on every exit; everything else
// as the literal path sends it.
#include "catia/commands/sheet_load.h"
#include "catia/commands/sheet_naming_commands.h"
#include "catia/commands/sheet_order_commands.h"
#include "catia/commands/table_create.h"
#include "catia/commands/table_fill.h"
#include "catia/commands/table_read_back.h"
#include "catia/commands/text_export.h"
#include "catia/commands/tree_loading.h"
#include "core/parameter_text.h"
#include "mock/fake_command_host.h"
#include "support/drawing_session.h"
#include "support/parts_rows.h"
#include "support/sheet_list_builder.h"
#include "support/sheet_session.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar::catia {
namespace {

using namespace polozkar::test;
using sim::SimSession;
using test::FakeCommandHost;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Calls = std::vector<std::string>;
using MakeSession = std::function<std::unique_ptr<SimSession>(const Json& extra)>;
using RunCommand = std::function<void(FakeCommandHost&, SimSession&)>;

constexpr const char* kRefreshGet = "Application.RefreshDisplay";
constexpr const char* kRefreshOff = "Application.RefreshDisplay = False";
constexpr const char* kRefreshOn = "Application.RefreshDisplay = True";

PartsList grid() {
    return {makeRow({"0001", "Hridel", "1", "D20x100", "11 600", "brousit", "2"}),
            makeRow({"0002", "Pouzdro", "2", "d30/20x15", "42 2415", "", ""})};
}

// `extra` adds keys to the session's root (faults, refreshDisplay).
std::unique_ptr<SimSession> withExtra(Json session, const Json& extra) {
    for (const auto& [key, value] : extra.items())
        session[key] = value;
    return SimSession::fromJson(session.dump(), "test");
}

Json drawingJson(const DrawingContent& drawing) {
    return Json::parse(drawingSession(drawing)->toJson());
}

MakeSession drawing(const DrawingContent& content = {}) {
    return [content](const Json& extra) { return withExtra(drawingJson(content), extra); };
}

// A table of rows x columns, selected, with its computation as the session file gives it.
MakeSession drawingWithTable(std::size_t rows, std::size_t columns,
                             std::optional<long> computeMode = std::nullopt) {
    DrawingContent content = selectedTable(rows, columns);
    if (computeMode)
        content.tables[0]["computeMode"] = *computeMode;
    return drawing(content);
}

MakeSession sheets(const std::vector<std::string>& names) {
    return [names](const Json& extra) {
        return withExtra(Json::parse(sheetsSession(names)->toJson()), extra);
    };
}

MakeSession product() {
    return [](const Json& extra) {
        Json session = {
            {"active", "Top.CATProduct"},
            {"documents",
             {{{"name", "Top.CATProduct"},
               {"product",
                {{"partNumber", "Top"},
                 {"components",
                  {"Washer", {{"partNumber", "Sub"}, {"components", {"Screw", "Nut"}}}}}}}}}}};
        return withExtra(session, extra);
    };
}

struct Command {
    const char* name;
    MakeSession session;
    RunCommand run;
    enum { None, NewTable, ExistingTable } table = None;
    bool refresh = true; // holds the display refresh off
};

std::vector<Command> commands() {
    const std::string text = defaultParameterText();
    return {
        {"Nacteni stromu", product(),
         [](FakeCommandHost& h, SimSession& s) { loadProductTree(h, h, s); }},
        {"literal walk", product(),
         [](FakeCommandHost& h, SimSession& s) { loadProductTree(h, h, s, WalkMode::Literal); }},
        {"Vytvoreni", drawing(),
         [text](FakeCommandHost& h, SimSession& s) { createPartsTable(h, s, text, grid()); },
         Command::NewTable},
        {"Command7", drawing(),
         [text](FakeCommandHost& h, SimSession& s) { createOneRowTable(h, s, text, grid(), 1); },
         Command::NewTable},
        {"Exportovat do tabulky", drawingWithTable(4, 7),
         [](FakeCommandHost& h, SimSession& s) { fillPartsTable(h, s, grid()); },
         Command::ExistingTable},
        {"Command16", drawingWithTable(2, 6),
         [](FakeCommandHost& h, SimSession& s) { fillOneRowTable(h, s, grid(), 0); },
         Command::ExistingTable, false},
        {"Command6", drawing(),
         [](FakeCommandHost& h, SimSession& s) { exportRowAsTexts(h, s, grid(), 0); }},
        {"Parametry", drawingWithTable(4, 7),
         [](FakeCommandHost& h, SimSession& s) {
             std::string text3;
             readTableParameters(h, s, ".", text3);
         }},
        {"Tabulka", drawingWithTable(4, 7),
         [](FakeCommandHost& h, SimSession& s) {
             std::string text3;
             PartsList parts;
             readTableIntoGrid(h, s, ".", text3, parts);
         }},
        {"comparison", drawingWithTable(4, 7),
         [](FakeCommandHost& h, SimSession& s) { readSelectedTableParts(h, s, "."); }},
        {"Nacist Sheets", sheets({"S1", "S2", "S3"}),
         [](FakeCommandHost& h, SimSession& s) {
             SheetList list;
             loadSheetList(h, s, list, grid());
         }},
        {"Prejmenuj Sheet", sheets({"S1", "S2"}),
         [](FakeCommandHost& h, SimSession& s) {
             SheetList list = loadedList({"S1", "S2"});
             list.rows[1].newName = "2.Pouzdro";
             renameSheetsInCatia(h, s, list);
         }},
        {"cislovani", sheets({"S1", "S2"}),
         [](FakeCommandHost& h, SimSession& s) { numberSheetsByRange(h, s, grid()); }},
        {"jmena", sheets({"S1", "S2", "S3"}),
         [](FakeCommandHost& h, SimSession& s) {
             h.answers = {Answer::Yes};
             nameSheetsByPosition(h, s, grid());
         }},
        {"Presun Sheetu", sheets({"S1", "S2", "S3"}),
         [](FakeCommandHost& h, SimSession& s) {
             SheetList list = loadedList({"S3", "S1", "S2"});
             reorderSheetsInCatia(h, s, list, grid());
         }},
    };
}

bool isSwitch(const std::string& call) {
    return call.starts_with("Application.RefreshDisplay") ||
           call.starts_with("DrawingTable.ComputeMode");
}

Calls without(const Calls& calls, bool (*drop)(const std::string&)) {
    Calls out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                 [drop](const std::string& c) { return !drop(c); });
    return out;
}

Calls switches(const Calls& calls) {
    Calls out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out), isSwitch);
    return out;
}

struct Outcome {
    Calls calls;
    std::vector<std::string> events;
    std::string state;
};

Outcome run(const Command& c, CallMode mode, const Json& extra = Json::object()) {
    auto session = c.session(extra);
    session->setCallMode(mode);
    FakeCommandHost host;
    c.run(host, *session);
    return {takeCalls(*session), host.events, session->toJson()};
}

std::size_t indexOf(const Calls& calls, const std::string& call) {
    return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
}

std::size_t lastIndexOf(const Calls& calls, const std::string& prefix) {
    for (std::size_t i = calls.size(); i-- > 0;)
        if (calls[i].starts_with(prefix))
            return i;
    return calls.size();
}

TEST(FastPath, TheSwitchesAroundTheWorkAndNothingElseChanged) {
    for (const Command& c : commands()) {
        SCOPED_TRACE(c.name);
        const Outcome literal = run(c, CallMode::Literal);
        const Outcome fast = run(c, CallMode::Fast);
        EXPECT_THAT(switches(literal.calls), IsEmpty());
        EXPECT_EQ(without(fast.calls, isSwitch), literal.calls);
        EXPECT_EQ(fast.events, literal.events);
        EXPECT_EQ(fast.state, literal.state); // display and table computation given back

        Calls expected;
        // "Presun Sheetu" loads the list anew as a command of its own.
        for (int i = 0; i < (std::string(c.name) == "Presun Sheetu" ? 2 : 1); ++i) {
            if (c.refresh)
                expected.insert(expected.end(), {kRefreshGet, kRefreshOff});
            if (c.table == Command::NewTable)
                expected.insert(expected.end(),
                                {"DrawingTable.ComputeMode = 0", "DrawingTable.ComputeMode = 1"});
            if (c.table == Command::ExistingTable)
                expected.insert(expected.end(),
                                {"DrawingTable.ComputeMode", "DrawingTable.ComputeMode = 0",
                                 "DrawingTable.ComputeMode = 1"});
            if (c.refresh)
                expected.push_back(kRefreshOn);
        }
        EXPECT_EQ(switches(fast.calls), expected);

        if (c.refresh) {
            // Switched off once the document has passed its test; on again as the last call.
            EXPECT_GT(indexOf(fast.calls, kRefreshGet), indexOf(fast.calls, "Document.Name"));
            EXPECT_EQ(fast.calls.back(), kRefreshOn);
        }
        if (c.table == Command::NewTable) {
            EXPECT_EQ(indexOf(fast.calls, "DrawingTable.ComputeMode = 0"),
                      lastIndexOf(fast.calls, "DrawingTables.Add") + 1);
        }
        if (c.table != Command::None) {
            EXPECT_EQ(indexOf(fast.calls, "DrawingTable.ComputeMode = 1"),
                      lastIndexOf(fast.calls, "DrawingTable.SetCellString") + 1);
        }
    }
}

// A fault in the middle of the work: the error exit gives both switches back, the table's
// first, and the error stands as the status.
TEST(FastPath, AnErrorInTheMiddleGivesBothSwitchesBack) {
    struct Case {
        const char* command;
        const char* member;
        Calls last;
    };
    const Case cases[] = {
        {"Nacteni stromu", "PartNumber", {kRefreshOn}},
        {"literal walk", "Count", {kRefreshOn}},
        {"Vytvoreni", "SetCellString", {"DrawingTable.ComputeMode = 1", kRefreshOn}},
        {"Vytvoreni", "SetFontSize", {"DrawingTable.ComputeMode = 1", kRefreshOn}},
        {"Command7", "SetCellString", {"DrawingTable.ComputeMode = 1", kRefreshOn}},
        {"Exportovat do tabulky", "SetCellString", {"DrawingTable.ComputeMode = 1", kRefreshOn}},
        {"Command16", "SetCellString", {"DrawingTable.ComputeMode = 1"}},
        {"Command6", "SetFontName", {kRefreshOn}},
        {"Tabulka", "Text", {kRefreshOn}},
        {"Nacist Sheets", "IsDetail", {kRefreshOn}},
        {"cislovani", "Name", {kRefreshOn}},
    };
    const std::vector<Command> all = commands();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.command) + ", fault at " + k.member);
        const Command& c = *std::find_if(all.begin(), all.end(), [&](const Command& x) {
            return std::string(x.name) == k.command;
        });
        const Json faults = {{"faults",
                              {{{"member", k.member},
                                {"after", 2},
                                {"number", -2147467259},
                                {"description", "Selhani"}}}}};
        const Outcome fast = run(c, CallMode::Fast, faults);
        ASSERT_GE(fast.calls.size(), k.last.size() + 1);
        EXPECT_EQ(Calls(fast.calls.end() - static_cast<long>(k.last.size()), fast.calls.end()),
                  k.last);
        // The failed call comes right before them.
        const std::string failed = fast.calls[fast.calls.size() - k.last.size() - 1];
        EXPECT_NE(failed.find(std::string(".") + k.member), std::string::npos) << failed;
        EXPECT_EQ(fast.events.back(), "stat:-2147467259 Selhani");
        const Json state = Json::parse(fast.state);
        EXPECT_FALSE(state.contains("refreshDisplay"));
        EXPECT_EQ(fast.state.find("computeMode"), std::string::npos);
        // The same fault on the literal path ends the command at the same call.
        const Outcome literal = run(c, CallMode::Literal, faults);
        EXPECT_EQ(without(fast.calls, isSwitch), literal.calls);
        EXPECT_EQ(fast.events, literal.events);
    }
}

// What the user left switched off stays off, and is not switched again.
TEST(FastPath, ADisplayOrTableAlreadyOffIsLeftAsItIs) {
    const std::vector<Command> all = commands();
    const Command& create = all[2];
    const Outcome display = run(create, CallMode::Fast, {{"refreshDisplay", false}});
    EXPECT_THAT(without(switches(display.calls),
                        [](const std::string& c) { return c.starts_with("DrawingTable"); }),
                ElementsAre(kRefreshGet));
    EXPECT_EQ(Json::parse(display.state)["refreshDisplay"], false);

    Command fill = all[4];
    fill.session = drawingWithTable(4, 7, 0);
    const Outcome table = run(fill, CallMode::Fast);
    EXPECT_THAT(switches(table.calls),
                ElementsAre(kRefreshGet, kRefreshOff, "DrawingTable.ComputeMode", kRefreshOn));
    EXPECT_EQ(Json::parse(
                  table.state)["documents"][0]["sheets"][0]["views"][0]["tables"][0]["computeMode"],
              0);
}

// A CATIA that refuses a switch costs only the speed-up; one that refuses to give the display
// back ends the command with its error, since the user's CATIA no longer redraws.
TEST(FastPath, ARefusedSwitch) {
    const std::vector<Command> all = commands();
    const Command& create = all[2];
    const Outcome literal = run(create, CallMode::Literal);
    auto fault = [](const char* member, int after) {
        return Json{{"faults",
                     {{{"member", member},
                       {"after", after},
                       {"number", -2147467259},
                       {"description", "Nelze"}}}}};
    };
    for (const Json& refused :
         {fault("RefreshDisplay", 0), fault("RefreshDisplay", 1), fault("ComputeMode", 0)}) {
        SCOPED_TRACE(refused.dump());
        const Outcome fast = run(create, CallMode::Fast, refused);
        EXPECT_EQ(fast.events, literal.events);
        EXPECT_EQ(Json::parse(fast.state)["documents"], Json::parse(literal.state)["documents"]);
        EXPECT_FALSE(Json::parse(fast.state).contains("refreshDisplay"));
    }
    const Outcome notBack = run(create, CallMode::Fast, fault("RefreshDisplay", 2));
    EXPECT_EQ(notBack.calls.back(), kRefreshOn);
    EXPECT_EQ(notBack.events.back(), "stat:-2147467259 Nelze");
    EXPECT_EQ(Json::parse(notBack.state)["refreshDisplay"], false);
    const Outcome tableNotBack = run(create, CallMode::Fast, fault("ComputeMode", 1));
    EXPECT_EQ(tableNotBack.events.back(), "stat:-2147467259 Nelze");
    EXPECT_EQ(tableNotBack.calls.back(), kRefreshOn); // the display still given back
}

} // namespace
} // namespace polozkar::catia
