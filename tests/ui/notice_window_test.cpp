#include "support/form_fixture.h"
#include "support/window_reading.h"
#include "ui/exact_text_edit.h"
#include "ui/notice_window.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace polozkar::ui::test {
namespace {

TEST(NoticeWindowTest, DoubleClickClosesItAtOnce) {
    auto* notice = new NoticeWindow;
    QSignalSpy finished(notice, &NoticeWindow::finished);
    notice->show();
    EXPECT_EQ(notice->windowTitle(), QString::fromUtf8("Právní podmínky a omezení"));
    EXPECT_EQ(notice->timer().interval(), 10000);
    EXPECT_TRUE(notice->timer().isActive());
    QTest::mouseDClick(notice->text()->viewport(), Qt::LeftButton);
    EXPECT_EQ(finished.count(), 1);
}

TEST(NoticeWindowTest, TimerClosesIt) {
    auto* notice = new NoticeWindow;
    QSignalSpy finished(notice, &NoticeWindow::finished);
    notice->show();
    notice->timer().setInterval(1);
    notice->timer().start();
    EXPECT_TRUE(finished.wait(2000));
}

class NoticeAtStartupTest : public FormFixture {
protected:
    // A main window started from a folder without the development markers.
    Form1& startedWithNotice() {
        noticeAllowed = true;
        return form();
    }
    static NoticeWindow* openNotice() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frm_Reklama" && w->isVisible())
                return static_cast<NoticeWindow*>(w);
        return nullptr;
    }
};

TEST_F(NoticeAtStartupTest, MainWindowIsDisabledWhileTheNoticeIsOpen) {
    Form1& f = startedWithNotice();
    NoticeWindow* notice = openNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(f.isEnabled());
    QTest::mouseDClick(notice->text()->viewport(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(openNotice(), nullptr);
}

TEST_F(NoticeAtStartupTest, DisabledMainWindowIgnoresPresses) {
    // Start with three rows, then give the last-list file one row only: a quick load or save
    // that ran would show in the grid, the status text or the file.
    const QString list = path("list.txt");
    ASSERT_TRUE(QFile::copy(POLOZKAR_TEST_DATA_DIR "/storage_three_rows.tab", list));
    Form1& f = startedWithNotice();
    ASSERT_EQ(partsList(f).rowCount(), 3);
    const QByteArray oneRow = "Deska\t@@True@@0001@@1@@2@@@@@@\r\n";
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(oneRow);
    }
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_NE(openNotice(), nullptr);
    QTabBar* strip = f.findChild<QTabWidget*>("SSTab1")->tabBar();
    struct Press {
        QWidget* target;
        Qt::MouseButton button;
        QPoint at;
    };
    const Press presses[] = {
        {strip, Qt::LeftButton, strip->tabRect(1).center()},
        {strip, Qt::RightButton, strip->tabRect(0).center()},
        {f.findChild<QPushButton*>("Command27"), Qt::RightButton, {}}, // quick load
        {f.findChild<QPushButton*>("Command17"), Qt::RightButton, {}}, // quick save
    };
    reassertedOnTop = 0;
    const QString status = statusText(f);
    for (const Press& p : presses) {
        QTest::mouseClick(p.target, p.button, {}, p.at);
        const std::string name = p.target->objectName().toStdString();
        EXPECT_EQ(reassertedOnTop, 0) << name;
        EXPECT_EQ(statusText(f).toStdString(), status.toStdString()) << name;
        EXPECT_EQ(partsList(f).rowCount(), 3) << name;
    }
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), oneRow);
    EXPECT_NE(openNotice(), nullptr);
}

} // namespace
} // namespace polozkar::ui::test
