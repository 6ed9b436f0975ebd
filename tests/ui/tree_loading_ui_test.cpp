#include "catia/sim/sim_session.h"
#include "core/tree_text.h"
#include "support/form_fixture.h"
#include "support/paced_backend.h"
#include "support/window_reading.h"
#include "ui/tree_model.h"
#include "ui/window_thread_call.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace polozkar::ui::test {
namespace {

class TreeLoadingUiTest : public FormFixture {
protected:
    void useSample() {
        m_session =
            catia::sim::SimSession::fromFile(POLOZKAR_SOURCE_DIR "/examples/session-sample.json");
        catia = m_session.get();
        titles = catia::FixedTitleSource(m_session->windows());
    }
    void useSession(const std::string& json) {
        m_session = catia::sim::SimSession::fromJson(json, "test");
        m_paced = std::make_unique<PacedBackend>(*m_session);
        catia = m_paced.get();
        titles = catia::FixedTitleSource(m_session->windows());
    }
    std::unique_ptr<catia::sim::SimSession> m_session;
    std::unique_ptr<PacedBackend> m_paced; // around m_session, after useSession
};

// The shape of the pointer the application shows over its windows.
Qt::CursorShape pointerShape() {
    const QCursor* c = QApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

TEST_F(TreeLoadingUiTest, WalkWritesTheSampleAndBuildsTheTree) {
    useSample();
    Form1& f = form();
    f.findChild<QPushButton*>("Command3")->click();
    std::string expected = sampleTreeText();
    expected.resize(expected.size() - 2); // the walk ends without a line end
    EXPECT_EQ(treeText(f).toStdString(), expected);
    EXPECT_EQ(statusText(f), "Sestav: 5 Partu: 27");
    EXPECT_EQ(treeModel(f).tree().size(), 32u);
    EXPECT_EQ(f.findChild<QListWidget*>("List1")->count(), 1);
}

// The walk by reference asks each assembly for its reference product; the literal walk never
// does. The setting chooses, --literal-walk chooses the literal walk for one run.
TEST_F(TreeLoadingUiTest, SettingAndCommandLineChooseTheWalk) {
    struct Case {
        const char* setting; // the line in the settings file, if any
        bool commandLine;
        bool literal;
    };
    const Case cases[] = {{nullptr, false, false},
                          {"literalWalk=true", false, true},
                          {"literalWalk=false", false, false},
                          {"literalWalk=1", false, true},
                          {nullptr, true, true},
                          {"literalWalk=false", true, true}};
    for (const Case& c : cases) {
        restart();
        QFile ini(path("settings.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (c.setting)
            ini.write(QByteArray("[Mrizkovnik]\n") + c.setting + "\n");
        ini.close();
        literalWalk = c.commandLine;
        useSample();
        form().findChild<QPushButton*>("Command3")->click();
        bool askedForReferences = false;
        for (const auto& call : m_session->callLog())
            askedForReferences = askedForReferences || call.member == "ReferenceProduct";
        EXPECT_EQ(askedForReferences, !c.literal) << (c.setting ? c.setting : "") << c.commandLine;
        EXPECT_EQ(statusText(form()), "Sestav: 5 Partu: 27");
        restart();
        // The run's choice is never stored.
        QSettings stored(path("settings.ini"), QSettings::IniFormat);
        std::string value = stored.value("Mrizkovnik/literalWalk").toString().toStdString();
        EXPECT_EQ(value, c.setting ? std::string(c.setting).substr(12) : "");
    }
}

// The walk switches CATIA's display refresh off and on again unless the setting literalCalls
// or --literal-calls asks for the literal calls; the walk's lines are the same either way.
TEST_F(TreeLoadingUiTest, SettingAndCommandLineChooseTheCalls) {
    struct Case {
        const char* setting; // the line in the settings file, if any
        bool commandLine;
        bool literal;
    };
    const Case cases[] = {{nullptr, false, false},
                          {"literalCalls=true", false, true},
                          {"literalCalls=false", false, false},
                          {"literalCalls=1", false, true},
                          {nullptr, true, true},
                          {"literalCalls=false", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting ? c.setting : "") +
                     (c.commandLine ? " --literal-calls" : ""));
        restart();
        QFile ini(path("settings.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (c.setting)
            ini.write(QByteArray("[Mrizkovnik]\n") + c.setting + "\n");
        ini.close();
        literalCalls = c.commandLine;
        useSample();
        form().findChild<QPushButton*>("Command3")->click();
        std::vector<std::string> switches;
        for (const auto& call : m_session->callLog())
            if (call.member == "RefreshDisplay")
                switches.push_back(call.text());
        const std::vector<std::string> fast = {"Application.RefreshDisplay",
                                               "Application.RefreshDisplay = False",
                                               "Application.RefreshDisplay = True"};
        EXPECT_EQ(switches, c.literal ? std::vector<std::string>{} : fast);
        std::string expected = sampleTreeText();
        expected.resize(expected.size() - 2);
        EXPECT_EQ(treeText(form()).toStdString(), expected);
        EXPECT_EQ(statusText(form()), "Sestav: 5 Partu: 27");
        restart();
        QSettings stored(path("settings.ini"), QSettings::IniFormat);
        std::string value = stored.value("Mrizkovnik/literalCalls").toString().toStdString();
        EXPECT_EQ(value, c.setting ? std::string(c.setting).substr(13) : "");
    }
}

TEST_F(TreeLoadingUiTest, CommandsAreDisabledWhileTheWalkLetsMessagesRun) {
    useSample();
    Form1& f = form();
    bool sawDisabled = false;
    QTimer::singleShot(0, &f, [&] {
        sawDisabled = !f.findChild<QTabWidget*>("SSTab1")->isEnabled() &&
                      !f.findChild<QPushButton*>("Command4")->isEnabled() &&
                      !f.findChild<QPushButton*>("Command3")->isEnabled();
    });
    f.findChild<QPushButton*>("Command3")->click();
    EXPECT_TRUE(sawDisabled);
    EXPECT_TRUE(f.findChild<QTabWidget*>("SSTab1")->isEnabled());
    EXPECT_TRUE(f.findChild<QPushButton*>("Command4")->isEnabled());
}

TEST_F(TreeLoadingUiTest, PointerIsRestoredOnceAtEveryEnd) {
    const std::string window = R"("windows": ["CATIA V5"], )";
    const std::string product = R"("documents": [{"name": "P.CATProduct", "product":
        {"partNumber": "P", "components": ["A", {"partNumber": "S", "components": ["B"]}]}}])";
    struct Case {
        const char* what;
        std::string session;
        bool walks; // lets window messages run with the hourglass shown
        const char* status;
    };
    const Case cases[] = {
        {"complete walk", window + R"("active": "P.CATProduct", )" + product, true,
         "Sestav: 2 Partu: 2"},
        {"no product document",
         window + R"("active": "D.CATDrawing", "documents": [{"name": "D.CATDrawing"}])", false,
         "Neni aktivni CATProduct"},
        {"error exit",
         window + R"("active": "P.CATProduct", "faults": [{"member": "PartNumber",
            "after": 2, "number": 91, "description": "Selhalo"}], )" +
             product,
         true, "91 Selhalo"},
        {"no session", R"("active": "P.CATProduct", )" + product, false, "Zjistuju spusteni Catie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        useSession("{" + c.session + "}");
        Form1& f = form();
        // A pointer someone else set stays: the command restores only its own.
        QApplication::setOverrideCursor(Qt::CrossCursor);
        // Looked at on the window's thread while the walk asks for the top product's parts.
        Qt::CursorShape during = Qt::BlankCursor;
        m_paced->setBeforeCall([&](std::string_view member, auto) {
            if (member == "Products" && during == Qt::BlankCursor)
                callOnThreadOf(f, [&] { during = pointerShape(); });
        });
        f.findChild<QPushButton*>("Command3")->click();
        EXPECT_EQ(statusText(f), c.status);
        EXPECT_TRUE(f.findChild<QPushButton*>("Command3")->isEnabled());
        if (c.walks) {
            EXPECT_EQ(during, Qt::WaitCursor);
        }
        EXPECT_EQ(pointerShape(), Qt::CrossCursor);
        QApplication::restoreOverrideCursor();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        QApplication::processEvents(); // a timer that did not fire
    }
}

TEST_F(TreeLoadingUiTest, CloseDuringTheWalkClosesWhenItEnds) {
    const std::string session = R"({"windows": ["CATIA V5"], "active": "P.CATProduct", )"
                                R"("documents": [{"name": "P.CATProduct", "product": )"
                                R"({"partNumber": "P", "components": ["A", "B"]}}])";
    const std::string fault = R"("faults": [{"member": "PartNumber", "after": 1, "number": 91,)"
                              R"( "description": "Selhalo"}], )";
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "error exit" : "complete walk");
        restart();
        QFile::remove(path("list.txt"));
        useSession(failing ? "{" + fault + session.substr(1) + "}" : session + "}");
        Form1& f = form();
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.findChild<QPushButton*>("Command1")->click(); // rows for the quick save at shutdown
        bool closedAtOnce = true;
        dialogs.queueAnswer("yes"); // stop the walk
        QTimer::singleShot(0, &f, [&] {
            // As the window system delivers the user's close.
            f.windowHandle()->close();
            closedAtOnce = !f.isVisible();
        });
        f.findChild<QPushButton*>("Command3")->click();
        EXPECT_FALSE(closedAtOnce);
        EXPECT_FALSE(f.isVisible());
        // The shutdown ran after the walk: the quick save wrote the last list.
        EXPECT_TRUE(QFile::exists(path("list.txt")));
        EXPECT_TRUE(statusText(f).startsWith("Ulozeni listu ok ")) << statusText(f).toStdString();
    }
}

TEST_F(TreeLoadingUiTest, WithoutCatiaNothingChanges) {
    Form1& f = form();
    f.findChild<QPushButton*>("Command3")->click();
    EXPECT_EQ(statusText(f), "Zjistuju spusteni Catie");
    EXPECT_EQ(treeText(f).toStdString(), sampleTreeText());
    f.findChild<QPushButton*>("Command26")->click();
    EXPECT_EQ(statusText(f), "Spusteni Catie = False");
}

} // namespace
} // namespace polozkar::ui::test
