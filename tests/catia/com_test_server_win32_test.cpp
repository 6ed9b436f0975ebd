// The test automation server that the end-to-end scripts reach through COM: a running session
// shared by every object the program creates, and a call log that shows each member as this
// program spelled it, whatever earlier clients of the same server asked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifdef _WIN32
#include "catia/value.h"
#include "simulated_catia_through_com.h"
#endif

namespace polozkar::catia::test {
namespace {

#ifdef _WIN32

using ::testing::ElementsAre;

const std::filesystem::path sessionFile = POLOZKAR_TEST_DATA_DIR "/session_contract.json";

TEST(TestServerWin32, ObjectsOfTheProgramShareOneSessionAndItsLog) {
    auto catia = openThroughComServer(sessionFile);
    Object first = catia->automation().createObject("Catia.application");
    first.get("ActiveDocument").toObject().get("Sheets").toObject().call("Add", {"Nový"});
    // A command's prologue creates the application again: the same session answers.
    Object again = catia->automation().createObject("Catia.application");
    EXPECT_EQ(again.get("ActiveDocument").toObject().get("Sheets").toObject().get("Count").toLong(),
              4);
    EXPECT_THAT(catia->takeCallLog(),
                ElementsAre("Application.ActiveDocument", "Document.Sheets",
                            "DrawingSheets.Add(\"Nový\")", "Application.ActiveDocument",
                            "Document.Sheets", "DrawingSheets.Count"));
    EXPECT_THAT(catia->takeCallLog(), ElementsAre());
}

TEST(TestServerWin32, TheLogShowsEachMemberAsThisProgramSpelledIt) {
    {
        // An earlier client of the same server spells the member otherwise.
        auto earlier = openThroughComServer(sessionFile);
        earlier->automation()
            .createObject("Catia.application")
            .get("ActiveDocument")
            .toObject()
            .get("NAME");
    }
    auto catia = openThroughComServer(sessionFile);
    Object document =
        catia->automation().createObject("Catia.application").get("ActiveDocument").toObject();
    document.get("Name");
    EXPECT_THAT(catia->takeCallLog(), ElementsAre("Application.ActiveDocument", "Document.Name"));
}

#else

TEST(TestServerWin32, NotBuiltHere) {
    GTEST_SKIP() << "the COM test server exists on Windows only";
}

#endif

} // namespace
} // namespace polozkar::catia::test
