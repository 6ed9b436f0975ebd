#include "support/form_fixture.h"
#include "support/window_reading.h"
#include "ui/grid_view.h"
#include "ui/instance_channel.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <thread>

namespace polozkar::ui::test {
namespace {

// In window mode the program runs once per user and program folder. Here the running window
// listens in the test, and a second start hands over from a thread of its own, as another
// process would.
class SecondStartTest : public FormFixture {
protected:
    void TearDown() override {
        if (m_start.joinable())
            m_start.join();
    }

    // The running window with the generator's ten rows, listening.
    Form1& running() {
        Form1& f = shown();
        QTest::mouseClick(f.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        server.setReceiver([&f](const QString& file) { return f.takeSecondStart(file); });
        EXPECT_TRUE(becomeRunningInstance(server, name(), {}));
        return f;
    }
    QString name() const { return instanceServerName(path(".")); }

    // What becomeRunningInstance says in a second start: false, it handed over.
    bool secondStart(const QString& tableFile) {
        std::atomic<int> result{-1};
        const QString serverName = name();
        m_start = std::thread([&result, serverName, tableFile] {
            InstanceServer own;
            result = becomeRunningInstance(own, serverName, tableFile) ? 1 : 0;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result != -1; }, 30000));
        m_start.join();
        return result == 1;
    }

    InstanceServer server;

private:
    std::thread m_start;
};

TEST_F(SecondStartTest, TheSecondStartHandsItsTableFileToTheRunningWindow) {
    Form1& f = running();
    const QString table = path("tri.tab");
    ASSERT_TRUE(QFile::copy(POLOZKAR_TEST_DATA_DIR "/storage_three_rows.tab", table));
    EXPECT_FALSE(secondStart(table));
    ASSERT_TRUE(QTest::qWaitFor([&] { return partsList(f).rowCount() == 3; }));
    EXPECT_EQ(gridNames(f), "Šroub M8Deska č.2Příruba");
    EXPECT_EQ(statusText(f), "Nacteni ok 3");
    // One step, as "Otevření tabulky" takes it.
    QTest::keyClick(f.findChild<GridView*>("ListView1"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(partsList(f).rowCount(), 10);
    QTest::keyClick(f.findChild<GridView*>("ListView1"), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(partsList(f).rowCount(), 3);
}

TEST_F(SecondStartTest, ASecondStartWithoutAFileOnlyBringsTheWindowBack) {
    Form1& f = running();
    f.showMinimized();
    EXPECT_FALSE(secondStart({}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isMinimized(); }));
    EXPECT_EQ(partsList(f).rowCount(), 10);
}

// A command under way ends first; the file comes after it.
TEST_F(SecondStartTest, TheFileWaitsWhileTheWindowIsBusy) {
    Form1& f = running();
    const QString table = path("tri.tab");
    ASSERT_TRUE(QFile::copy(POLOZKAR_TEST_DATA_DIR "/storage_three_rows.tab", table));
    f.setCommandsEnabled(false);
    EXPECT_FALSE(secondStart(table));
    QTest::qWait(600);
    EXPECT_EQ(partsList(f).rowCount(), 10);
    f.setCommandsEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return partsList(f).rowCount() == 3; }));
}

// A window that is closing takes no file: the second start runs on its own.
TEST_F(SecondStartTest, AClosingWindowSendsTheSecondStartBack) {
    Form1& f = running();
    const QString table = path("tri.tab");
    ASSERT_TRUE(QFile::copy(POLOZKAR_TEST_DATA_DIR "/storage_three_rows.tab", table));
    f.shutdown();
    EXPECT_TRUE(secondStart(table));
    QTest::qWait(300);
    EXPECT_EQ(partsList(f).rowCount(), 10);
}

TEST_F(SecondStartTest, WithoutARunningProgramTheStartRunsItself) {
    EXPECT_TRUE(becomeRunningInstance(server, name(), {}));
    EXPECT_TRUE(server.isListening());
}

#ifndef _WIN32
// A program that was killed leaves its socket behind; the next start takes its place.
TEST_F(SecondStartTest, ASocketLeftBehindDoesNotStopTheNextStart) {
    write(name(), "");
    EXPECT_TRUE(becomeRunningInstance(server, name(), {}));
    EXPECT_TRUE(server.isListening());
}
#endif

// One name for a user and a program folder, however the folder is written.
TEST_F(SecondStartTest, TheNameBelongsToTheProgramFolder) {
    ASSERT_TRUE(QDir(path(".")).mkpath("a/b"));
    EXPECT_EQ(instanceServerName(path("a")), instanceServerName(path("a/b/..")));
    EXPECT_EQ(instanceServerName(path("a")), instanceServerName(path("a") + "/"));
    EXPECT_NE(instanceServerName(path("a")), instanceServerName(path("a/b")));
    EXPECT_FALSE(instanceServerName(path("a")).contains("/a"));
}

} // namespace
} // namespace polozkar::ui::test
