#include "catia/commands/sheet_load.h"
#include "catia/commands/sheet_naming_commands.h"
#include "catia/commands/sheet_order_commands.h"
#include "mock/fake_command_host.h"
#include "support/sheet_list_builder.h"
#include "support/sheet_session.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar::catia {
namespace {

using polozkar::test::drawingSheets;
using polozkar::test::loadedList;
using polozkar::test::partsWithSheets;
using polozkar::test::sheetsSession;
using test::FakeCommandHost;
using ::testing::Contains;
using ::testing::Not;

struct SheetCommand {
    const char* name;
    std::function<void(CommandHost&, AutomationBackend&, SheetList&, const PartsList&)> run;
    bool sessionTest;
    bool waitMessage;
    bool lowerCaseDrawing; // "d.catdrawing" passes its name test
    bool noDotDrawing;     // "DCATDrawing" passes its name test
};

const SheetCommand kCommands[] = {
    {"Command21", loadSheetList, true, true, false, false},
    {"Command23",
     [](CommandHost& h, AutomationBackend& b, SheetList& l, const PartsList&) {
         renameSheetsInCatia(h, b, l);
     },
     true, true, false, false},
    {"Command24",
     [](CommandHost& h, AutomationBackend& b, SheetList&, const PartsList& p) {
         numberSheetsByRange(h, b, p);
     },
     true, false, false, true},
    {"Command25",
     [](CommandHost& h, AutomationBackend& b, SheetList&, const PartsList& p) {
         nameSheetsByPosition(h, b, p);
     },
     false, false, false, false},
    {"Command34", reorderSheetsInCatia, true, true, true, false},
    {"Command29",
     [](CommandHost& h, AutomationBackend& b, SheetList&, const PartsList& p) {
         swapFirstSheets(h, b, p);
     },
     true, true, true, false},
    {"Command31",
     [](CommandHost& h, AutomationBackend& b, SheetList&, const PartsList&) {
         createClockSheet(h, b, [] { return std::chrono::duration<double>(60); });
     },
     false, false, false, false},
};

// A list whose rows name the drawing's sheets and carry new names.
SheetList namedList() {
    SheetList list = loadedList({"S1", "S2"});
    list.rows[0].newName = "x";
    list.rows[1].newName = "y";
    return list;
}

TEST(SheetCommandExits, NoSessionEndsTheCommandsThatTestForOne) {
    for (const SheetCommand& c : kCommands) {
        auto session = sheetsSession({"S1", "S2"});
        SheetList list = namedList();
        const SheetList before = list;
        FakeCommandHost host;
        host.sessionFound = false;
        host.answers = {Answer::No};
        c.run(host, *session, list, partsWithSheets({{"A", "2"}}));
        if (c.sessionTest) {
            EXPECT_THAT(host.events, ::testing::ElementsAre("session")) << c.name;
            EXPECT_TRUE(session->callLog().empty()) << c.name;
            EXPECT_EQ(list, before) << c.name;
        } else {
            EXPECT_THAT(host.events, Not(Contains("session"))) << c.name;
            EXPECT_FALSE(session->callLog().empty()) << c.name;
        }
    }
}

TEST(SheetCommandExits, NotADrawingChangesNothing) {
    struct Document {
        const char* name;
        bool (*passes)(const SheetCommand&);
    };
    const Document documents[] = {
        {"Drawing1.CATDrawing", [](const SheetCommand&) { return true; }},
        {"Product1.CATProduct", [](const SheetCommand&) { return false; }},
        {"d.catdrawing", [](const SheetCommand& c) { return c.lowerCaseDrawing; }},
        {"DCATDrawing", [](const SheetCommand& c) { return c.noDotDrawing; }},
    };
    for (const SheetCommand& c : kCommands) {
        for (const Document& d : documents) {
            auto session = sheetsSession({"S1", "S2"}, d.name);
            SheetList list = namedList();
            const SheetList before = list;
            FakeCommandHost host;
            host.answers = {Answer::No};
            c.run(host, *session, list, partsWithSheets({{"A", "2"}}));
            const std::string where = std::string(c.name) + " " + d.name;
            if (d.passes(c)) {
                // The prologue lets it on (the reload after a reorder makes its own test).
                const std::size_t afterPrologue = c.waitMessage ? 1 : 0;
                EXPECT_TRUE(host.statuses.size() <= afterPrologue ||
                            host.statuses[afterPrologue] != "Neni aktivni CATDrawing")
                    << where;
                continue;
            }
            std::vector<std::string> expected;
            if (c.sessionTest)
                expected.push_back("session");
            if (c.waitMessage)
                expected.push_back("stat:Cekam na Catii");
            expected.push_back("stat:Neni aktivni CATDrawing");
            EXPECT_EQ(host.events, expected) << where;
            EXPECT_EQ(list, before) << where;
            EXPECT_EQ(drawingSheets(*session), (std::vector<std::string>{"S1", "S2"})) << where;
        }
    }
}

TEST(SheetCommandExits, NoActiveDocumentTakesTheErrorExit) {
    for (const SheetCommand& c : kCommands) {
        auto session = catia::sim::SimSession::fromJson(R"({"documents": []})", "test");
        SheetList list = namedList();
        FakeCommandHost host;
        c.run(host, *session, list, partsWithSheets({{"A", "2"}}));
        ASSERT_FALSE(host.statuses.empty()) << c.name;
        EXPECT_EQ(host.statuses.back(),
                  "-2147467259 ActiveDocument: v CATII neni otevreny zadny dokument")
            << c.name;
        EXPECT_TRUE(host.commandsEnabled) << c.name;
        EXPECT_EQ(host.count("ended"), 1) << c.name;
    }
}

} // namespace
} // namespace polozkar::catia
