#include "catia/commands/run_command.h"
#include "core/error.h"
#include "mock/fake_command_host.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace polozkar::catia {
namespace {

using test::FakeCommandHost;

struct Case {
    const char* what;
    std::function<void(CommandHost&)> body;
    std::vector<std::string> calls; // everything the host sees, in order
};

TEST(RunCommand, EveryEndRestoresPointerAndCommandsOnce) {
    const Case cases[] = {
        {"quiet body", [](CommandHost& h) { h.stat("a"); }, {"stat:a", "ended"}},
        {"pointer left busy",
         [](CommandHost& h) { h.setBusyPointer(true); },
         {"busy:1", "busy:0", "ended"}},
        {"pointer restored by the body, twice",
         [](CommandHost& h) {
             h.setBusyPointer(true);
             h.setBusyPointer(true);
             h.setBusyPointer(false);
             h.setBusyPointer(false);
         },
         {"busy:1", "busy:0", "ended"}},
        {"messages run with the commands off, switched off once",
         [](CommandHost& h) {
             h.setBusyPointer(true);
             h.letPendingMessagesRun();
             h.letPendingMessagesRun();
             h.setBusyPointer(false);
         },
         {"busy:1", "commands:0", "pending", "pending", "busy:0", "ended", "commands:1"}},
        {"error exit: normal pointer, then the common form",
         [](CommandHost& h) {
             h.setBusyPointer(true);
             h.letPendingMessagesRun();
             throw Error(errc::ObjectNotSet, "Nic");
         },
         {"busy:1", "commands:0", "pending", "busy:0", "stat:91 Nic", "ended", "commands:1"}},
        {"error after the body restored the pointer",
         [](CommandHost& h) {
             h.setBusyPointer(true);
             h.setBusyPointer(false);
             throw Error(errc::AutomationFailed, "Selhalo");
         },
         {"busy:1", "busy:0", "stat:-2147467259 Selhalo", "ended"}},
        {"out of memory",
         [](CommandHost&) { throw std::bad_alloc(); },
         {"stat:7 Nedostatek pameti pri zkousce", "ended"}},
        {"other exception",
         [](CommandHost&) { throw std::runtime_error("boom"); },
         {"stat:-2147467259 Neocekavana chyba pri zkousce: boom", "ended"}},
        {"not even an exception",
         [](CommandHost&) { throw 42; },
         {"stat:-2147467259 Neocekavana chyba pri zkousce", "ended"}},
        {"an early end of its own changes nothing",
         [](CommandHost& h) {
             h.commandEnded();
             h.setCommandsEnabled(true);
         },
         {"ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeCommandHost host;
        runCommand(host, "zkousce", c.body);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_FALSE(host.busy);
        EXPECT_TRUE(host.commandsEnabled);
    }
}

// The window taking the command's text (Text1) may run out of memory too: that end is an
// error exit like any other, and the commands come back on.
TEST(RunCommand, AnErrorAtTheEndTakesTheErrorExit) {
    FakeCommandHost host;
    host.onEnded = [] { throw std::bad_alloc(); };
    EXPECT_NO_THROW(runCommand(host, "zkousce", [](CommandHost& h) {
        h.setBusyPointer(true);
        h.letPendingMessagesRun();
    }));
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"busy:1", "commands:0", "pending", "busy:0", "ended",
                                        "stat:7 Nedostatek pameti pri zkousce", "commands:1"}));
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.commandsEnabled);
}

// A stop the user asks for ends the body at its next status, progress or message point, through
// the error exit, which reports it unchecked.
TEST(RunCommand, AStopEndsTheBodyAtItsNextPoint) {
    const std::pair<const char*, std::function<void(CommandHost&)>> points[] = {
        {"status", [](CommandHost& h) { h.stat("dalsi"); }},
        {"progress", [](CommandHost& h) { h.setProgress(2, 3); }},
        {"messages", [](CommandHost& h) { h.letPendingMessagesRun(); }},
    };
    for (const auto& [what, point] : points) {
        SCOPED_TRACE(what);
        FakeCommandHost host;
        bool pastThePoint = false;
        runCommand(host, "zkousce", [&](CommandHost& h) {
            h.setBusyPointer(true);
            h.setProgress(1, 3);
            h.showRowCount(1);
            host.stop = true;
            h.showRowCount(2); // no point to stop at
            point(h);
            pastThePoint = true;
        });
        EXPECT_FALSE(pastThePoint);
        EXPECT_EQ(host.statuses.back(), "18 Preruseno uzivatelem");
        EXPECT_EQ(host.progress.back(), "end");
        EXPECT_FALSE(host.busy);
        EXPECT_TRUE(host.commandsEnabled);
        EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "rows:2"), 1);
    }
}

// Where the body runs is the host's: the window runs it on its runner's thread.
TEST(RunCommand, TheHostRunsTheBody) {
    struct Elsewhere : FakeCommandHost {
        int bodies = 0;
        void runBody(const std::function<void(CommandHost&)>& body) override {
            ++bodies;
            body(*this);
        }
    } host;
    runCommand(host, "zkousce", [](CommandHost& h) { h.stat("a"); });
    EXPECT_EQ(host.bodies, 1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"stat:a", "ended"}));
}

TEST(RunCommand, QuestionsAndRowCountReachTheHost) {
    FakeCommandHost host;
    host.answers = {Answer::No};
    host.inputs = {"1-5"};
    std::string range;
    runCommand(host, "zkousce", [&](CommandHost& h) {
        h.showRowCount(3);
        if (h.ask("Je prvni sheet sestava?", Buttons::YesNoCancel) == Answer::No)
            range = h.inputBox("Rozsah listu", "1-3");
    });
    EXPECT_EQ(range, "1-5");
    EXPECT_EQ(host.events, (std::vector<std::string>{"rows:3", "ask:Je prvni sheet sestava?",
                                                     "input:Rozsah listu"}));
}

} // namespace
} // namespace polozkar::catia
