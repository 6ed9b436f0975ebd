#include "support/form_fixture.h"
#include "support/modal_dialog.h"
#include "support/window_reading.h"
#include "ui/notice_window.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace polozkar::ui::test {
namespace {

// What the start-up has to say about the whole texts kept beside list.txt and a pick list:
// once, in one box, when it can be read.
class StartUpMessagesTest : public FormFixture {
protected:
    // list.txt and Velikost.txt as an earlier shutdown left them: "ø" kept beside each.
    void keptBesideTwoFiles() {
        write(path("list.txt"), "Deska@@False@@0001@@@@@@@@?20@@\r\n");
        write(path("list.txt.utf8"), "Deska@@False@@0001@@@@@@@@ø20@@\r\n");
        write(path("Velikost.txt"), "?20\r\n");
        write(path("Velikost.txt.utf8"), "ø20\r\n");
    }
    QString native(const QString& name) const { return QDir::toNativeSeparators(path(name)); }
    // The message names the file, then the copy.
    bool tellsAbout(const QString& message, const QString& file) const {
        return message.contains(QString::fromUtf8("Soubor %1 v kódování Windows-1250 neudržel")
                                    .arg(native(file))) &&
               message.contains(native(file + ".utf8"));
    }
    static NoticeWindow* openNotice() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frm_Reklama" && w->isVisible())
                return static_cast<NoticeWindow*>(w);
        return nullptr;
    }
};

TEST_F(StartUpMessagesTest, KeptTextsAreToldOnceInOneBoxAndAgainWhenTheyChange) {
    keptBesideTwoFiles();
    Form1& first = form();
    EXPECT_EQ(statusText(first), "Nacteni listu ok 1");
    EXPECT_EQ(partsList(first).rows()[0].cells[ColSize], "ø20");
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(tellsAbout(dialogs.messages()[0], "Velikost.txt"))
        << dialogs.messages()[0].toStdString();
    EXPECT_TRUE(tellsAbout(dialogs.messages()[0], "list.txt"))
        << dialogs.messages()[0].toStdString();
    // A quick load of the same copy says nothing new.
    QTest::mousePress(first.findChild<QPushButton*>("Command27"), Qt::RightButton);
    EXPECT_EQ(statusText(first), "Nacteni listu ok 1");
    EXPECT_EQ(dialogs.messages().size(), 1);

    // The shutdown keeps the same texts: the next start has nothing to tell.
    restart();
    Form1& second = form();
    EXPECT_EQ(partsList(second).rows()[0].cells[ColSize], "ø20");
    EXPECT_EQ(dialogs.messages().size(), 1) << dialogs.messages().last().toStdString();

    // A list changed since: told about it alone.
    PartsList rows = partsList(second).rows();
    rows.push_back(rows[0]);
    rows[1].cells[ColName] = "Trubka";
    rows[1].cells[ColSize] = "ø30";
    partsList(second).replaceRows(rows);
    restart();
    form();
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(tellsAbout(dialogs.messages()[1], "list.txt"))
        << dialogs.messages()[1].toStdString();
    EXPECT_FALSE(dialogs.messages()[1].contains("Velikost.txt"))
        << dialogs.messages()[1].toStdString();
}

TEST_F(StartUpMessagesTest, TheOneBoxComesAfterTheNoticeHasClosed) {
    keptBesideTwoFiles();
    QtDialogs real;
    otherDialogs = &real;
    noticeAllowed = true; // started from a folder without the development markers
    struct Seen {
        bool noticeOpen;
        bool windowEnabled;
        QString text;
    };
    std::vector<Seen> seen;
    Form1* window = nullptr;
    ModalWatch<QMessageBox> watch([&](QMessageBox& box) {
        seen.push_back({openNotice() != nullptr, window && window->isEnabled(), box.text()});
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    window = &form();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    NoticeWindow* notice = openNotice();
    ASSERT_NE(notice, nullptr);
    QTest::qWait(50);
    EXPECT_TRUE(seen.empty());

    // The notice's own ten seconds, shortened.
    notice->timer().setInterval(20);
    notice->timer().start();
    for (int i = 0; i < 200 && seen.empty(); ++i)
        QTest::qWait(10);
    QTest::qWait(50);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_FALSE(seen[0].noticeOpen);
    EXPECT_TRUE(seen[0].windowEnabled);
    EXPECT_TRUE(tellsAbout(seen[0].text, "Velikost.txt")) << seen[0].text.toStdString();
    EXPECT_TRUE(tellsAbout(seen[0].text, "list.txt")) << seen[0].text.toStdString();
}

} // namespace
} // namespace polozkar::ui::test
