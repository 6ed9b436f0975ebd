#include "catia/commands/prologue.h"
#include "catia/sim/sim_session.h"
#include "mock/fake_command_host.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar::catia {
namespace {

using sim::SimSession;
using test::FakeCommandHost;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::unique_ptr<SimSession> sessionWithActive(const std::string& name) {
    return SimSession::fromJson(
        R"({"active": ")" + name + R"(", "documents": [{"name": ")" + name + R"("}]})", "test");
}

struct Case {
    const char* what;
    PrologueVariant variant;
    std::string documentName;
    bool passes;
    std::vector<std::string> events; // host calls the prologue makes
};

TEST(Prologue, VariantsAndDocumentTypeTests) {
    const std::string wait = "stat:Cekam na Catii";
    const std::string noDrawing = "stat:Neni aktivni CATDrawing";
    const Case cases[] = {
        {"drawing", prologue::kDrawing, "Drawing1.CATDrawing", true, {"session", wait}},
        {"drawing in small letters",
         prologue::kDrawing,
         "drawing1.catdrawing",
         true,
         {"session", wait}},
        {"product is no drawing",
         prologue::kDrawing,
         "Product1.CATProduct",
         false,
         {"session", wait, noDrawing}},
        {"type anywhere in the name",
         prologue::kDrawing,
         "a.CATDrawing.old",
         true,
         {"session", wait}},
        {"no point before the type",
         prologue::kDrawing,
         "aCATDrawing",
         false,
         {"session", wait, noDrawing}},
        {"strict needs the exact case too",
         prologue::kDrawingStrict,
         "a.catdrawing",
         false,
         {"session", wait, noDrawing}},
        {"strict with exact case",
         prologue::kDrawingStrict,
         "a.CATDrawing",
         true,
         {"session", wait}},
        {"exact case alone needs no point",
         prologue::kDrawingExactCaseNoWait,
         "aCATDrawing",
         true,
         {"session"}},
        {"exact case alone refuses small letters",
         prologue::kDrawingExactCaseNoWait,
         "a.catdrawing",
         false,
         {"session", noDrawing}},
        {"no wait message", prologue::kDrawingNoWait, "a.CATDrawing", true, {"session"}},
        {"busy command restores the pointer",
         prologue::kDrawingBusy,
         "a.CATPart",
         false,
         {"session", wait, "busy:0", noDrawing}},
        {"product tree", prologue::kProductTree, "P.catproduct", true, {"session", wait}},
        {"product tree on a drawing",
         prologue::kProductTree,
         "D.CATDrawing",
         false,
         {"session", wait, "busy:0", "stat:Neni aktivni CATProduct"}},
        {"without session test", prologue::kDrawingStrictNoSession, "a.CATDrawing", true, {}},
        {"any document", prologue::kDocumentOnly, "a.CATPart", true, {}},
    };
    for (const Case& c : cases) {
        auto session = sessionWithActive(c.documentName);
        FakeCommandHost host;
        auto active = runPrologue(host, *session, c.variant);
        EXPECT_EQ(active.has_value(), c.passes) << c.what;
        EXPECT_EQ(host.events, c.events) << c.what;
        if (active) {
            EXPECT_EQ(active->document.Name(), c.documentName) << c.what;
        }
    }
}

TEST(Prologue, NoSessionEndsBeforeAnyAutomationCall) {
    auto session = sessionWithActive("a.CATDrawing");
    FakeCommandHost host;
    host.sessionFound = false;
    EXPECT_FALSE(runPrologue(host, *session, prologue::kDrawing));
    EXPECT_THAT(host.events, ElementsAre("session"));
    EXPECT_THAT(session->callLog(), IsEmpty());
}

TEST(Prologue, AnyDocumentVariantDoesNotReadTheName) {
    auto session = sessionWithActive("a.CATPart");
    FakeCommandHost host;
    ASSERT_TRUE(runPrologue(host, *session, prologue::kDocumentOnly));
    ASSERT_EQ(session->callLog().size(), 1u);
    EXPECT_EQ(session->callLog()[0].text(), "Application.ActiveDocument");
}

TEST(Prologue, AutomationErrorsAreThrownForTheErrorExit) {
    auto session = SimSession::fromJson(R"({"documents": []})", "test");
    FakeCommandHost host;
    EXPECT_THAT([&] { runPrologue(host, *session, prologue::kDrawing); },
                polozkar::test::ThrowsError(errc::AutomationFailed));
    EXPECT_THAT(host.events, ElementsAre("session", "stat:Cekam na Catii"));
}

} // namespace
} // namespace polozkar::catia
