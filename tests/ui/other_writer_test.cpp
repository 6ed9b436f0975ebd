#include "support/form_fixture.h"
#include "support/mending_dialogs.h"
#include "support/window_reading.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace polozkar::ui::test {
namespace {

// Another writer (another window of the program, another user, an editor) changed list.txt
// or a pick list while the program ran: nothing it wrote is lost in silence.
class OtherWriterTest : public FormFixture {
protected:
    // The started window with the generator's ten rows A to J (list.txt was missing).
    Form1& withList() {
        Form1& f = shown();
        QTest::mouseClick(f.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        return f;
    }
    static void quickSave(Form1& f) {
        QTest::mousePress(f.findChild<QPushButton*>("Command17"), Qt::RightButton);
    }
    // The dated versions beside list.txt.
    QStringList keptVersions() const {
        return QDir(path(".")).entryList({"list.*.txt"}, QDir::Files, QDir::Name);
    }
    const QByteArray theirs = "X@@False@@0001@@@@@@@@@@\r\n";
};

TEST_F(OtherWriterTest, ShutdownKeepsBothListsAndTheNextStartSaysSo) {
    withList();
    write(path("list.txt"), theirs);
    restart();
    EXPECT_TRUE(read(path("list.txt")).startsWith("A@@False@@0001@@"))
        << read(path("list.txt")).toStdString();
    const QStringList kept = keptVersions();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(QRegularExpression("^list\\.\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.txt$")
                    .match(kept[0])
                    .hasMatch())
        << kept[0].toStdString();
    EXPECT_EQ(read(path(kept[0])), theirs);

    Form1& next = form();
    EXPECT_EQ(partsList(next).rowCount(), 10);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains(QDir::toNativeSeparators(path(kept[0]))))
        << dialogs.messages()[0].toStdString();
    // Said once.
    restart();
    form();
    EXPECT_EQ(dialogs.messages().size(), 1);
}

TEST_F(OtherWriterTest, ASaveTriedAgainKeepsTheOtherVersionOnce) {
    MendingDialogs mending;
    otherDialogs = &mending;
    Form1& f = withList();
    write(path("list.txt"), theirs);
    const QFile::Permissions writable = QFile::permissions(path("list.txt"));
    ASSERT_TRUE(QFile::setPermissions(path("list.txt"), QFile::ReadOwner | QFile::ReadUser));
    mending.whileAsked = [&] { QFile::setPermissions(path("list.txt"), writable); };
    mending.queueAnswer("retry");
    EXPECT_TRUE(f.shutdown());
    EXPECT_EQ(mending.asked().size(), 1);
    EXPECT_TRUE(read(path("list.txt")).startsWith("A@@"));
    ASSERT_EQ(keptVersions().size(), 1);
    EXPECT_EQ(read(path(keptVersions()[0])), theirs);
}

// The quick save on the right button asks; a batch script answers with the words.
TEST_F(OtherWriterTest, QuickSaveAsksWhatToDoWithTheOtherVersion) {
    struct Case {
        const char* answer; // none: the question closed
        const char* list;   // how list.txt begins afterwards
        int kept;           // dated versions beside it
        const char* status; // "": the save's own
    };
    const Case cases[] = {
        {"overwrite", "A@@", 0, ""},
        {"keep", "A@@", 1, ""},
        {nullptr, "X@@", 0, "Ulozeni preruseno"},
        {"elsewhere", "X@@", 0, "Ulozeni ok "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "closed");
        Form1& f = withList();
        write(path("list.txt"), theirs);
        if (c.answer)
            dialogs.queueAnswer(c.answer);
        if (c.answer && std::string(c.answer) == "elsewhere")
            dialogs.queueAnswer(path("jinam.tab"));
        const auto askedBefore = dialogs.asked().size();
        quickSave(f);
        ASSERT_GT(dialogs.asked().size(), askedBefore);
        EXPECT_TRUE(
            dialogs.asked()[askedBefore].contains(QDir::toNativeSeparators(path("list.txt")) +
                                                  QString::fromUtf8(" se od načtení změnil")))
            << dialogs.asked()[askedBefore].toStdString();
        EXPECT_TRUE(read(path("list.txt")).startsWith(c.list))
            << read(path("list.txt")).toStdString();
        EXPECT_EQ(keptVersions().size(), c.kept);
        const QString status = statusText(f);
        if (*c.status == '\0') {
            EXPECT_EQ(status, "Ulozeni listu ok " + QDir::toNativeSeparators(path("list.txt")));
        } else {
            EXPECT_TRUE(status.startsWith(c.status)) << status.toStdString();
        }
        if (c.kept == 1) {
            EXPECT_EQ(read(path(keptVersions()[0])), theirs);
            EXPECT_TRUE(dialogs.messages().last().contains(
                QDir::toNativeSeparators(path(keptVersions()[0]))));
        }
        if (c.answer && std::string(c.answer) == "elsewhere") {
            EXPECT_TRUE(read(path("jinam.tab")).startsWith("A@@"));
        }
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        // The next case starts without the files this one left.
        restart();
        for (const QString& name : QDir(path(".")).entryList({"list*", "jinam.tab"}, QDir::Files))
            QFile::remove(path(name));
    }
}

TEST_F(OtherWriterTest, NoQuestionWhereNothingOfTheOtherWriterWouldBeLost) {
    Form1& f = withList();
    quickSave(f);
    // The program's own last save, and the same rows written by another.
    partsList(f).replaceRows(partsList(f).rows());
    quickSave(f);
    write(path("list.txt"), read(path("list.txt")));
    quickSave(f);
    // Removed by another: nothing there to keep.
    QFile::remove(path("list.txt"));
    quickSave(f);
    EXPECT_TRUE(dialogs.asked().isEmpty()) << dialogs.asked().join('|').toStdString();
    EXPECT_TRUE(keptVersions().isEmpty());
    EXPECT_TRUE(read(path("list.txt")).startsWith("A@@"));
}

TEST_F(OtherWriterTest, PickListsAreMergedAtShutdown) {
    write(path("Material.txt"), "Ocel\r\n");
    Form1& f = shown();
    write(path("Material.txt"), "Ocel\r\nHlinik\r\n");
    QComboBox* combo = f.findChild<QComboBox*>("Combo1");
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), "Mosaz");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(comboItems(f, "Combo1"), (std::vector<std::string>{"Ocel", "Mosaz"}));
    restart();
    EXPECT_EQ(read(path("Material.txt")), "Ocel\r\nMosaz\r\nHlinik\r\n");
    EXPECT_EQ(comboItems(form(), "Combo1"), (std::vector<std::string>{"Ocel", "Mosaz", "Hlinik"}));
}

} // namespace
} // namespace polozkar::ui::test
