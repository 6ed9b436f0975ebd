#include "catia/sim/sim_session.h"
#include "support/form_fixture.h"
#include "support/paced_backend.h"
#include "support/window_reading.h"
#include "ui/status_panels.h"
#include "ui/window_thread_call.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace polozkar::ui::test {
namespace {

class ProgressBarTest : public FormFixture {
protected:
    void useSession(const std::string& json) {
        m_session = catia::sim::SimSession::fromJson(json, "test");
        m_paced = std::make_unique<PacedBackend>(*m_session);
        catia = m_paced.get();
        titles = catia::FixedTitleSource(m_session->windows());
    }
    // Runs `look` on the window's thread where the walk asks for the first component of a
    // product it entered, while the walk waits; then, while `look` says so, the walk waits
    // `pause` more, so that the bar may show the next value.
    void lookAtEachProduct(std::function<bool()> look, std::chrono::milliseconds pause) {
        m_paced->setBeforeCall(
            [this, look, pause](std::string_view member, std::span<const catia::Value> args) {
                if (member != "Item" || args.size() != 1 || args[0].toLong() != 1)
                    return;
                bool wait = false;
                callOnThreadOf(form(), [&] { wait = look(); });
                if (wait)
                    std::this_thread::sleep_for(pause);
            });
    }
    std::unique_ptr<catia::sim::SimSession> m_session;
    std::unique_ptr<PacedBackend> m_paced;
};

struct Seen {
    bool visible = false;
    int value = -1;
    int maximum = -1;
    QRect panel1;
    QRect panel2;
    QString text1;
    QString text2;
};

TEST_F(ProgressBarTest, WalkShowsTheBarBesideThePanelsAndRemovesItAtEveryEnd) {
    const std::string product = R"("documents": [{"name": "P.CATProduct", "product":
        {"partNumber": "P", "components": [{"partNumber": "S0", "components": ["A"]},
                                            {"partNumber": "S", "components": ["B"]}]}}])";
    struct Case {
        const char* what;
        std::string faults;
        const char* status;
    };
    const Case cases[] = {
        {"complete walk", "", "Sestav: 3 Partu: 2"},
        {"error exit",
         R"("faults": [{"member": "PartNumber", "after": 4, "number": 91,
            "description": "Selhalo"}], )",
         "91 Selhalo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        useSession(R"({"windows": ["CATIA V5"], "active": "P.CATProduct", )" + c.faults + product +
                   "}");
        Form1& f = form();
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        auto* bar = f.findChild<QProgressBar*>("StatusBar1_progress");
        auto* panel1 = f.findChild<QLabel*>("StatusBar1_panel1");
        auto* panel2 = f.findChild<QLabel*>("StatusBar1_panel2");
        ASSERT_TRUE(bar && panel1 && panel2);
        EXPECT_FALSE(bar->isVisible());
        const QRect panel1Before = panel1->geometry();
        const QRect panel2Before = panel2->geometry();
        const QString text2Before = panel2->text();

        // Looked at as the walk enters each product, a tenth of a second apart here. Entering
        // the top and S0 the bar shows nothing done (nothing tells S0's size before it is
        // walked); entering S, S0's two occurrences of the four expected (S taken as large as
        // S0).
        std::vector<Seen> seen;
        lookAtEachProduct(
            [&] {
                seen.push_back({bar->isVisible(), bar->value(), bar->maximum(), panel1->geometry(),
                                panel2->geometry(), panel1->text(), panel2->text()});
                return seen.size() <= 2;
            },
            std::chrono::milliseconds(150));
        f.findChild<QPushButton*>("Command3")->click();

        ASSERT_GE(seen.size(), 3u);
        const int expected[][2] = {{0, 10000}, {0, 10000}, {5000, 10000}};
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(seen[k].visible) << k;
            EXPECT_EQ(seen[k].value, expected[k][0]) << k;
            EXPECT_EQ(seen[k].maximum, expected[k][1]) << k;
            EXPECT_EQ(seen[k].panel1.topLeft(), panel1Before.topLeft()) << k;
            EXPECT_EQ(seen[k].panel2, panel2Before) << k;
            EXPECT_EQ(seen[k].text2, text2Before) << k;
        }
        EXPECT_EQ(seen[0].text1, "Cekam na Catii");
        EXPECT_EQ(seen[1].text1, "Product: P Part: S0");
        EXPECT_EQ(seen[2].text1, "Product: P Part: S");
        EXPECT_FALSE(bar->isVisible());
        EXPECT_EQ(statusText(f), c.status);
        QApplication::processEvents();
        EXPECT_EQ(panel1->geometry(), panel1Before);
        EXPECT_EQ(panel2->geometry(), panel2Before);
    }
}

// 99 parts, then a sub-assembly of 20 x 100 parts: the parts done first are no reason to show the
// walk nearly done, as the bar did entering H (99 of 100 top-level components), before any of
// its 2,020 occurrences were walked.
TEST_F(ProgressBarTest, PartsBeforeABigSubAssemblyDoNotFillTheBar) {
    std::string b = R"({"partNumber": "B", "components": [{"part": "Q", "count": 100}]})";
    std::string h = R"({"partNumber": "H", "components": [)" + b;
    for (int k = 1; k < 20; ++k)
        h += ", " + b;
    h += "]}";
    useSession(R"({"windows": ["CATIA V5"], "active": "T.CATProduct", "documents": [{"name":
        "T.CATProduct", "product": {"partNumber": "T", "components": [{"part": "P", "count": 99},
        )" + h +
               "]}}]}");
    Form1& f = form();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto* bar = f.findChild<QProgressBar*>("StatusBar1_progress");
    ASSERT_NE(bar, nullptr);

    // The first looks, a tenth of a second apart so that each value shows: entering the top, H,
    // the first B (nothing tells its size before it is walked), the second B: the 200
    // occurrences complete of the 2,120 expected, where 202 are visited.
    std::vector<int> values;
    lookAtEachProduct(
        [&] {
            values.push_back(bar->value());
            return values.size() < 4;
        },
        std::chrono::milliseconds(110));
    QTest::mouseClick(f.findChild<QPushButton*>("Command3"), Qt::LeftButton);

    ASSERT_GE(values.size(), 4u);
    EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + 4),
              (std::vector<int>{0, 0, 0, 943}));
    EXPECT_EQ(statusText(f), "Sestav: 22 Partu: 2099");
}

// Every repaint of the bar: when, its value and text, and what the status said then.
class PaintLog : public QObject {
public:
    struct Paint {
        qint64 ms;
        int value;
        QString text;
        QString status;
    };
    PaintLog(QProgressBar& bar, QLabel& status) : m_bar(bar), m_status(status) {
        m_clock.start();
        bar.installEventFilter(this);
    }
    std::vector<Paint> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_bar && event->type() == QEvent::Paint)
            paints.push_back({m_clock.elapsed(), m_bar.value(), m_bar.text(), m_status.text()});
        return QObject::eventFilter(watched, event);
    }

private:
    QProgressBar& m_bar;
    QLabel& m_status;
    QElapsedTimer m_clock;
};

// 99 parts, then one flat sub-assembly of 500,000 parts. No product starts inside it; the
// window's timers run there all the same, and the bar repaints about ten times a second, with
// the share done going on and the occurrences read as its text.
TEST_F(ProgressBarTest, AFlatSubAssemblyMovesTheBarAndItsCountAsItIsWalked) {
    useSession(R"({"windows": ["CATIA V5"], "active": "T.CATProduct", "documents": [{"name":
        "T.CATProduct", "product": {"partNumber": "T", "components": [{"part": "P", "count": 99},
        {"partNumber": "H", "components": [{"part": "Q", "count": 500000}]}]}}]})");
    m_session->setCallLogEnabled(false);
    Form1& f = form();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto* bar = f.findChild<QProgressBar*>("StatusBar1_progress");
    auto* panel1 = f.findChild<QLabel*>("StatusBar1_panel1");
    ASSERT_TRUE(bar && panel1);
    PaintLog log(*bar, *panel1);
    // The walk runs beside the window: its timers run inside H too.
    std::vector<QString> ticks;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &f, [&] { ticks.push_back(panel1->text()); });
    tick.start(0);
    QTest::mouseClick(f.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    tick.stop();
    ASSERT_EQ(statusText(f), "Sestav: 2 Partu: 500099");

    const QString inH = "Product: H Part: Q";
    EXPECT_GT(std::count(ticks.begin(), ticks.end(), inH), 0);
    std::vector<PaintLog::Paint> inside;
    for (const PaintLog::Paint& p : log.paints)
        if (p.status == inH)
            inside.push_back(p);
    ASSERT_GE(inside.size(), 3u);
    // The bar may still show a count from before H (its repaints are spaced): any plural form.
    const QRegularExpression countText(
        QString::fromUtf8("^\\d{1,3}(\u00a0\\d{3})* (díl|díly|dílů)$"));
    auto read = [](const QString& text) {
        return text.left(text.indexOf(' ')).remove(QChar(0xa0)).toLongLong();
    };
    std::vector<qint64> gaps;
    for (std::size_t k = 0; k < inside.size(); ++k) {
        EXPECT_TRUE(countText.match(inside[k].text).hasMatch()) << inside[k].text.toStdString();
        if (k == 0)
            continue;
        EXPECT_GE(inside[k].value, inside[k - 1].value) << k;
        // The window repaints for other reasons too: a count may show twice, never less.
        EXPECT_GE(read(inside[k].text), read(inside[k - 1].text)) << k;
        gaps.push_back(inside[k].ms - inside[k - 1].ms);
    }
    // Of the 500,100 occurrences, nearly all are H's: the bar and its count move with them.
    EXPECT_GT(inside.back().value, inside.front().value);
    EXPECT_GT(read(inside.back().text), read(inside.front().text));
    EXPECT_LE(inside.front().value, 5000);
    // Five times a second at least: half the repaints follow the one before within 200 ms (a
    // busy machine may hold the walk now and then).
    std::sort(gaps.begin(), gaps.end());
    EXPECT_LE(gaps[gaps.size() / 2], 200);
}

// Commands that never let messages run still move the bar, at most every 100 ms.
TEST(StatusPanelsProgress, ValuesShowWithoutAnEventLoopAtMostEveryInterval) {
    QWidget window;
    StatusPanels panels(&window);
    auto* bar = window.findChild<QProgressBar*>("StatusBar1_progress");
    ASSERT_NE(bar, nullptr);
    panels.setProgress(1, 10);
    panels.setProgress(2, 10);
    EXPECT_EQ(bar->value(), 1); // too soon after the first value
    QTest::qSleep(120);         // no events run meanwhile
    panels.setProgress(3, 10);
    EXPECT_EQ(bar->value(), 3);
    panels.setProgress(4, 10);
    EXPECT_EQ(bar->value(), 3); // within the interval: only noted
    QTest::qSleep(120);
    panels.setProgress(7, 10);
    EXPECT_EQ(bar->value(), 7);
    EXPECT_EQ(bar->maximum(), 10);
    panels.endProgress();
    EXPECT_TRUE(bar->isHidden());
}

} // namespace
} // namespace polozkar::ui::test
