#include "support/form_fixture.h"
#include "ui/exact_text_edit.h"
#include "ui/notice_window.h"

#include <QApplication>
#include <QSignalSpy>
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

class NoticeAtStartupTest : public FormFixture {};

TEST_F(NoticeAtStartupTest, MainWindowIsDisabledWhileTheNoticeIsOpen) {
    Form1Options o;
    QTemporaryDir dir;
    o.programDir = dir.path();
    o.settingsFile = dir.filePath("s.ini");
    o.noticeAllowed = true;
    o.dialogs = &dialogs;
    auto none = catia::createNoneBackend();
    o.catia = none.get();
    o.windowTitles = &titles;
    Form1 f(o);
    f.startup();
    ASSERT_TRUE(f.noticeOpen());
    EXPECT_FALSE(f.isEnabled());
    NoticeWindow* notice = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frm_Reklama" && w->isVisible())
            notice = static_cast<NoticeWindow*>(w);
    ASSERT_NE(notice, nullptr);
    QTest::mouseDClick(notice->text()->viewport(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(f.isEnabled());
    EXPECT_FALSE(f.noticeOpen());
}

} // namespace
} // namespace polozkar::ui::test
