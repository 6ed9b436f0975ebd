#include "catia/sim/sim_session.h"
#include "support/form_fixture.h"
#include "support/paced_backend.h"
#include "support/window_reading.h"
#include "ui/window_thread_call.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

namespace polozkar::ui::test {
namespace {

using Json = nlohmann::ordered_json;

// One product of 200 parts, and a drawing with an empty view.
const char* const kProduct =
    R"({"windows": ["CATIA V5"], "active": "P.CATProduct", "documents": [{"name": "P.CATProduct",
        "product": {"partNumber": "P", "components": [{"part": "Q", "count": 200}]}}]})";
const char* const kDrawing =
    R"({"windows": ["CATIA V5 - [D.CATDrawing]"], "active": "D.CATDrawing",
        "documents": [{"name": "D.CATDrawing", "activeSheet": 1,
        "sheets": [{"name": "Sheet.1", "activeView": 1, "views": [{"name": "Front view"}]}]}]})";

class CommandStopTest : public FormFixture {
protected:
    void useSession(const char* json) {
        m_session = catia::sim::SimSession::fromJson(json, "test");
        m_paced = std::make_unique<PacedBackend>(*m_session);
        catia = m_paced.get();
        titles = catia::FixedTitleSource(m_session->windows());
    }
    // Runs `act` on the window's thread at the command's automation call `at` (counted from 1)
    // of `member`, while the command waits.
    void atCall(const std::string& member, int at, std::function<void()> act) {
        auto count = std::make_shared<int>(0);
        m_paced->setBeforeCall([this, member, at, count, act](std::string_view m, auto) {
            if (m == member && ++*count == at)
                callOnThreadOf(form(), act);
        });
    }
    Json drawingView() const {
        return Json::parse(m_session->toJson())["documents"][0]["sheets"][0]["views"][0];
    }
    static QPushButton* stopButton(Form1& f) {
        return f.findChild<QPushButton*>("StatusBar1_stop");
    }

    std::unique_ptr<catia::sim::SimSession> m_session;
    std::unique_ptr<PacedBackend> m_paced;
};

// The user's two ways to stop: the button beside the progress bar, and Esc.
const std::pair<const char*, std::function<void(Form1&)>> kStops[] = {
    {"click",
     [](Form1& f) {
         QTest::mouseClick(f.findChild<QPushButton*>("StatusBar1_stop"), Qt::LeftButton);
     }},
    {"Esc", [](Form1& f) { QTest::keyClick(f.windowHandle(), Qt::Key_Escape); }},
};

TEST_F(CommandStopTest, AStoppedWalkLeavesTheTreeAsItWas) {
    for (const auto& [how, stop] : kStops) {
        SCOPED_TRACE(how);
        restart();
        useSession(kProduct);
        Form1& f = shown();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.findChild<QPushButton*>("Command5")->click(); // the tree from Text1's sample text
        const QString textBefore = treeText(f);
        const int nodesBefore = treeModel(f).rowCount(treeModel(f).index(0, 0));
        ASSERT_GT(nodesBefore, 0);
        bool shownWhileRunning = false;
        bool commandsOff = false;
        std::vector<bool> running; // what the simulated CATIA window is told
        QObject::connect(&f, &Form1::catiaCommandRunning, &f,
                         [&](bool on) { running.push_back(on); });
        atCall("Item", 20, [&, stop = stop] {
            shownWhileRunning = stopButton(f)->isVisible();
            commandsOff = !f.findChild<QTabWidget*>("SSTab1")->isEnabled() &&
                          !f.findChild<QPushButton*>("Command7")->isEnabled();
            stop(f);
        });
        f.findChild<QPushButton*>("Command3")->click();
        EXPECT_TRUE(shownWhileRunning);
        EXPECT_TRUE(commandsOff);
        EXPECT_EQ(statusText(f), "18 Preruseno uzivatelem");
        EXPECT_EQ(treeText(f), textBefore);
        EXPECT_EQ(treeModel(f).rowCount(treeModel(f).index(0, 0)), nodesBefore);
        EXPECT_FALSE(stopButton(f)->isVisible());
        EXPECT_FALSE(f.findChild<QProgressBar*>("StatusBar1_progress")->isVisible());
        EXPECT_TRUE(f.findChild<QPushButton*>("Command3")->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(running, (std::vector<bool>{true, false}));

        // The next walk is not stopped.
        m_paced->setBeforeCall({});
        f.findChild<QPushButton*>("Command3")->click();
        EXPECT_EQ(statusText(f), "Sestav: 1 Partu: 200");
    }
}

TEST_F(CommandStopTest, AStoppedTableKeepsTheRowsWrittenBeforeTheStop) {
    for (const auto& [how, stop] : kStops) {
        SCOPED_TRACE(how);
        restart();
        useSession(kDrawing);
        Form1& f = shown();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        std::vector<std::string> names;
        for (int i = 0; i < 30; ++i)
            names.push_back("N" + std::to_string(i));
        withRows(names);
        // Stopped while the third part row is written: it is written whole, no other after it.
        int partRowsStarted = 0;
        long lastRow = 0;
        m_paced->setBeforeCall(
            [&, stop = stop](std::string_view m, std::span<const catia::Value> args) {
                if (m != "SetCellString" || args[0].toLong() == 1 || args[0].toLong() == lastRow)
                    return;
                lastRow = args[0].toLong();
                if (++partRowsStarted == 3)
                    callOnThreadOf(f, [&] { stop(f); });
            });
        f.findChild<QPushButton*>("Command11")->click();
        EXPECT_EQ(statusText(f), "18 Preruseno uzivatelem");
        const Json cells = drawingView()["tables"][0]["cells"];
        int written = 0;
        for (const Json& row : cells)
            if (row[1].contains("text") && !row[1]["text"].get<std::string>().empty() &&
                row[1]["text"].get<std::string>()[0] == 'N')
                ++written;
        EXPECT_EQ(written, 3);
        EXPECT_TRUE(f.findChild<QPushButton*>("Command11")->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// While a slow walk works (it lets messages run only where it enters a product: here once),
// the window's timers run and the status bar repaints.
TEST_F(CommandStopTest, TheWindowRepaintsWhileACommandWorks) {
    useSession(kProduct);
    Form1& f = shown();
    m_paced->setBeforeCall(
        [](std::string_view, auto) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    int ticks = 0;
    int paints = 0;
    bool running = false;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &f, [&] { ticks += running ? 1 : 0; });
    tick.start(10);
    struct PaintCounter : QObject {
        int& paints;
        bool& running;
        PaintCounter(int& p, bool& r) : paints(p), running(r) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && running)
                ++paints;
            return false;
        }
    } counter(paints, running);
    f.findChild<QLabel*>("StatusBar1_panel1")->installEventFilter(&counter);
    running = true;
    f.findChild<QPushButton*>("Command3")->click();
    running = false;
    EXPECT_EQ(statusText(f), "Sestav: 1 Partu: 200");
    EXPECT_GE(ticks, 3);
    EXPECT_GE(paints, 3);
}

TEST_F(CommandStopTest, ClosingDuringACommandAsksToStopItFirst) {
    for (const bool stopIt : {true, false}) {
        SCOPED_TRACE(stopIt ? "stopped" : "not stopped");
        restart();
        useSession(kProduct);
        Form1& f = shown();
        f.findChild<QPushButton*>("Command1")->click(); // rows for the quick save at shutdown
        dialogs.queueAnswer(stopIt ? "yes" : "no");
        const qsizetype askedBefore = dialogs.asked().size();
        atCall("Item", 20, [&] { f.windowHandle()->close(); });
        f.findChild<QPushButton*>("Command3")->click();
        ASSERT_EQ(dialogs.asked().size(), askedBefore + 1);
        EXPECT_EQ(dialogs.asked().back(),
                  QString::fromUtf8("Běží příkaz pro CATII. Přerušit ho a zavřít okno?"));
        EXPECT_EQ(f.isVisible(), !stopIt);
        if (stopIt) {
            // The shutdown ran after the stopped walk.
            EXPECT_TRUE(statusText(f).startsWith("Ulozeni listu ok "))
                << statusText(f).toStdString();
        } else {
            EXPECT_EQ(statusText(f), "Sestav: 1 Partu: 200");
        }
    }
}

} // namespace
} // namespace polozkar::ui::test
