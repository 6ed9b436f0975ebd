#include "catia/commands/text_export.h"
#include "catia/facade/facade.h"
#include "mock/fake_command_host.h"
#include "support/drawing_session.h"
#include "support/plan_walk.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar::catia {
namespace {

using namespace polozkar::test;
using test::FakeCommandHost;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

PartsList oneRow() {
    return {partsRow("Příruba", "0012", "2", "5", "11 373", "D20", "")};
}

Json text(const std::string& content, double x) {
    return {{"text", content},
            {"x", x},
            {"y", 100},
            {"fontName", "Arial (TrueType)"},
            {"fontSize", 3.5}};
}

TEST(TextExport, SixTextsSideBySideWithoutDiameterRule) {
    auto session = drawingSession();
    // The calls of the literal path.
    session->setCallMode(CallMode::Literal);
    FakeCommandHost host;
    exportRowAsTexts(host, *session, oneRow(), 0);
    EXPECT_EQ(drawingView(*session)["texts"],
              Json::array({text(" 12", 100), text("Příruba", 120), text("2", 130), text("D20", 140),
                           text("11 373", 150), text("", 160)}));
    EXPECT_THAT(host.events, ElementsAre("session"));
    const auto calls = takeCalls(*session);
    EXPECT_THAT(std::vector<std::string>(calls.begin() + 7, calls.begin() + 10),
                ElementsAre("DrawingTexts.Add(\" 12\", 100, 100)",
                            "DrawingText.SetFontName(0, 0, \"Arial (TrueType)\")",
                            "DrawingText.SetFontSize(0, 0, 3.5)"));
    EXPECT_EQ(calls.size(), 7u + 18u);

    // A second run adds six more; nothing is replaced.
    exportRowAsTexts(host, *session, oneRow(), 0);
    EXPECT_EQ(drawingView(*session)["texts"].size(), 12u);
}

TEST(TextExport, GuardsAndErrors) {
    auto session = drawingSession();
    FakeCommandHost empty;
    exportRowAsTexts(empty, *session, {}, 0);
    EXPECT_THAT(empty.calls, IsEmpty());

    FakeCommandHost noRow;
    exportRowAsTexts(noRow, *session, oneRow(), std::nullopt);
    EXPECT_THAT(noRow.statuses, ElementsAre("91 Neni vybrany zadny radek seznamu"));

    DrawingContent drawing;
    drawing.faults = Json::array({{{"member", "SetFontSize"},
                                   {"after", 2},
                                   {"number", -2147467259},
                                   {"description", "Metoda SetFontSize selhala"}}});
    auto faulty = drawingSession(drawing);
    FakeCommandHost host;
    exportRowAsTexts(host, *faulty, oneRow(), 0);
    EXPECT_EQ(drawingView(*faulty)["texts"].size(), 3u); // the texts made so far stay
    EXPECT_THAT(host.statuses, ElementsAre("-2147467259 Metoda SetFontSize selhala"));
}

TEST(TextExport, TextSizeThatIsNoNumberIsRefused) {
    auto session = drawingSession();
    Texts texts = Application(session->createObject("Catia.application"))
                      .ActiveDocument()
                      .Sheets()
                      .ActiveSheet()
                      .Views()
                      .ActiveView()
                      .Texts();
    TextObject text = texts.Add("ahoj", 1, 2);
    for (const Value& size : {Value("abc"), Value(""), Value(), Value("3,5")}) {
        EXPECT_THAT([&] { text.SetFontSize(0, 0, size); },
                    ThrowsError(errc::InvalidArgument, HasSubstr("SetFontSize")))
            << size.render();
    }
    text.SetFontSize(0, 0, "4.5");
    EXPECT_EQ(text.GetFontSize(), 4.5);
}

TEST(TrialText, AddsAhojAndSelectsIt) {
    auto session = drawingSession();
    FakeCommandHost host;
    addTrialText(host, *session);
    const Json state = Json::parse(session->toJson());
    EXPECT_EQ(drawingView(*session)["texts"][0]["text"], "ahoj");
    EXPECT_EQ(drawingView(*session)["texts"][0]["x"], 100);
    EXPECT_EQ(state["documents"][0]["selection"],
              Json::array({{{"sheet", 1}, {"view", 1}, {"text", 1}}}));
    EXPECT_THAT(host.events, ElementsAre("session"));
}

TEST(TrialText, HasTheSessionTestTheDrawingTestAndTheErrorExit) {
    auto session = drawingSession();
    FakeCommandHost none;
    none.sessionFound = false;
    addTrialText(none, *session);
    EXPECT_THAT(takeCalls(*session), IsEmpty());

    DrawingContent product;
    product.name = "Product1.CATProduct";
    auto other = drawingSession(product);
    FakeCommandHost host;
    addTrialText(host, *other);
    EXPECT_THAT(host.statuses, ElementsAre("Neni aktivni CATDrawing"));
    EXPECT_THAT(callsOf(takeCalls(*other), "DrawingTexts"), IsEmpty());

    DrawingContent drawing;
    drawing.faults = Json::array({{{"member", "Add"},
                                   {"after", 0},
                                   {"number", -2147467259},
                                   {"description", "Metoda Add selhala"}}});
    auto faulty = drawingSession(drawing);
    FakeCommandHost failed;
    addTrialText(failed, *faulty);
    EXPECT_THAT(failed.statuses, ElementsAre("-2147467259 Metoda Add selhala"));
}

} // namespace
} // namespace polozkar::catia
