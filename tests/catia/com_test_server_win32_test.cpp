// The test automation server that the end-to-end scripts reach through COM: a running session
// shared by every object the program creates, and a call log that shows each member as this
// program spelled it, whatever earlier clients of the same server asked.
#include "bridge_dispatch.h"
#include "catia/automation/com/com_backend.h"
#include "catia/automation/value.h"
#include "catia/sim/sim_session.h"
#include "simulated_catia_through_com.h"
#include "test_server_registration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar::catia::test {
namespace {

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

// An application object registered as running, as a started CATIA registers itself.
class RunningApplication {
public:
    explicit RunningApplication(const Object& application) {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        m_dispatch = BridgeDispatch::expose(application);
        CLSID clsid{};
        CLSIDFromProgID(L"Catia.application", &clsid);
        m_registered =
            SUCCEEDED(RegisterActiveObject(m_dispatch, clsid, ACTIVEOBJECT_STRONG, &m_cookie));
    }
    ~RunningApplication() {
        if (m_registered)
            RevokeActiveObject(m_cookie, nullptr);
        m_dispatch->Release();
        CoUninitialize();
    }
    RunningApplication(const RunningApplication&) = delete;
    RunningApplication& operator=(const RunningApplication&) = delete;

    bool registered() const { return m_registered; }

private:
    IDispatch* m_dispatch = nullptr;
    DWORD m_cookie = 0;
    bool m_registered = false;
};

TEST(TestServerWin32, TheProgramJoinsTheRunningApplicationBeforeStartingOne) {
    // A started server would answer with the contract session's drawing.
    registerTestServer(L"Catia.application", sessionFile);
    auto session = sim::SimSession::fromJson(
        R"({"active": "Running.CATDrawing", "documents": [{"name": "Running.CATDrawing",
            "sheets": []}]})",
        "running");
    RunningApplication running(session->createObject("Catia.application"));
    ASSERT_TRUE(running.registered());
    auto backend = com::createComBackend(com::ComServer::Local);
    Object application = backend->createObject("Catia.application");
    EXPECT_EQ(application.get("ActiveDocument").toObject().get("Name").toText(),
              "Running.CATDrawing");
}

TEST(TestServerWin32, WithoutARunningApplicationTheProgramStartsOne) {
    registerTestServer(L"Catia.application", sessionFile);
    auto backend = com::createComBackend(com::ComServer::Local);
    Object application = backend->createObject("Catia.application");
    EXPECT_EQ(application.get("ActiveDocument").toObject().get("Name").toText(),
              "Drawing1.CATDrawing");
}

} // namespace
} // namespace polozkar::catia::test
