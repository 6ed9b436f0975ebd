#include "support/form_fixture.h"
#include "support/view_input.h"
#include "support/window_reading.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace polozkar::ui::test {
namespace {

using namespace std::string_view_literals;

// The files beside the program through the window: what they cannot hold is said before it
// is lost, or kept beside them; what is no file of theirs is refused and left alone.
class NothingLostTest : public FormFixture {
protected:
    void leftClick(Form1& f, const char* button) {
        QTest::mouseClick(f.findChild<QPushButton*>(button), Qt::LeftButton);
    }
    void rightPress(Form1& f, const char* button) {
        QTest::mousePress(f.findChild<QPushButton*>(button), Qt::RightButton);
    }
    // Typed key by key (the Czech letters too), then Enter: the value goes to the selected
    // rows.
    void typeIntoCombo(Form1& f, const char* combo, const QString& text) {
        QLineEdit* edit = f.findChild<QComboBox*>(combo)->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), {});
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QAbstractItemView* grid(Form1& f) { return f.findChild<QAbstractItemView*>("ListView1"); }

    const QByteArray kLastList =
        "Deska@@False@@0001@@1@@@@@@@@\r\nTrubka@@True@@0002@@@@@@@@@@\r\n";
};

TEST_F(NothingLostTest, AnArchiveOpenedAsATableIsRefusedAndTheLastListSurvives) {
    write(path("list.txt"), kLastList);
    constexpr std::string_view zipBytes =
        "PK\x03\x04\x14\0\x06\0\x08\0\0\0!\0word/document.xml\r\nPK\x01\x02"sv;
    const QByteArray zip(zipBytes.data(), static_cast<qsizetype>(zipBytes.size()));
    write(path("archiv.tab"), zip);
    Form1& f = shown();
    ASSERT_EQ(gridNames(f), "DeskaTrubka");
    dialogs.queueAnswer(path("archiv.tab"));
    leftClick(f, "Command27");
    EXPECT_EQ(statusText(f), "Nacteni Error 321 Soubor " +
                                 QDir::toNativeSeparators(path("archiv.tab")) +
                                 ", radek 1: obsahuje bajt 0, soubor neni text tabulky "
                                 "(radky jmeno@@True@@...)");
    EXPECT_EQ(gridNames(f), "DeskaTrubka");
    f.close();
    EXPECT_EQ(read(path("list.txt")), kLastList);

    // Text that has not one row line: refused alike.
    restart();
    write(path("text.tab"), "Seznam dilu\r\n===\r\n");
    Form1& again = shown();
    dialogs.queueAnswer(path("text.tab"));
    leftClick(again, "Command27");
    EXPECT_TRUE(statusText(again).startsWith("Nacteni Error 9 "))
        << statusText(again).toStdString();
    EXPECT_TRUE(statusText(again).endsWith("soubor neni tabulka"))
        << statusText(again).toStdString();
    EXPECT_EQ(gridNames(again), "DeskaTrubka");
}

TEST_F(NothingLostTest, AListTxtThatIsNoTableFileIsRefusedAtStartUpAndKept) {
    const QByteArray utf16("\xFF\xFE"
                           "D\0e\0s\0k\0a\0@\0@\0",
                           16);
    write(path("list.txt"), utf16);
    Form1& f = shown();
    EXPECT_TRUE(statusText(f).startsWith("Nacteni listu") == false);
    EXPECT_TRUE(statusText(f).startsWith("Nacteni Error 321 Soubor " +
                                         QDir::toNativeSeparators(path("list.txt"))))
        << statusText(f).toStdString();
    EXPECT_EQ(partsList(f).rowCount(), 0);
    f.close();
    EXPECT_EQ(read(path("list.txt")), utf16);
}

TEST_F(NothingLostTest, TheDialogSaveAsksBeforeItWritesQuestionMarksOrBlanks) {
    write(path("list.txt"), kLastList);
    Form1& f = shown();
    clickRow(grid(f), 0);
    typeIntoCombo(f, "Combo1", QString::fromUtf8("ø20 Ocel"));
    ASSERT_EQ(partsList(f).rows()[0].cells[ColMaterial], "ø20 Ocel");
    PartsList rows = partsList(f).rows();
    rows[1].cells[ColNote] = "Ocel\r\n11 523";
    partsList(f).replaceRows(rows);

    const QString target = path("Tabulky/sestava.tab");
    dialogs.queueAnswer(target);
    dialogs.queueAnswer("no");
    leftClick(f, "Command17");
    EXPECT_EQ(dialogs.asked().last(),
              QString::fromUtf8("Soubor %1 je v kódování Windows-1250 a neudrží:\n"
                                "- znaky „ø“ (zapíší se jako „?“)\n"
                                "- zalomení řádku v buňce (zapíše se jako mezera)\n\n"
                                "Uložit přesto?")
                  .arg(QDir::toNativeSeparators(target)));
    EXPECT_EQ(statusText(f), "Ulozeni preruseno");
    EXPECT_FALSE(QFile::exists(target));

    dialogs.queueAnswer(target);
    dialogs.queueAnswer("yes");
    leftClick(f, "Command17");
    EXPECT_EQ(statusText(f), "Ulozeni ok " + QDir::toNativeSeparators(target));
    EXPECT_EQ(read(target), "Deska@@False@@0001@@1@@@@?20 Ocel@@@@\r\n"
                            "Trubka@@True@@0002@@@@@@@@@@Ocel 11 523\r\n");
    // Nothing is kept beside a file the user chose to write so.
    EXPECT_EQ(QDir(path("Tabulky")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"sestava.tab"});
}

TEST_F(NothingLostTest, AutomaticSavesKeepTheWholeTextBesideTheFileAndTheNextStartTakesIt) {
    write(path("list.txt"), kLastList);
    Form1& f = shown();
    clickRow(grid(f), 1);
    typeIntoCombo(f, "Combo3", QString::fromUtf8("Ø30, ø40"));
    PartsList rows = partsList(f).rows();
    rows[0].cells[ColMaterial] = "Ocel\r\n11 523";
    partsList(f).replaceRows(rows);
    rightPress(f, "Command17"); // the quick save asks nothing
    EXPECT_EQ(statusText(f), "Ulozeni listu ok " + QDir::toNativeSeparators(path("list.txt")));
    EXPECT_TRUE(dialogs.asked().isEmpty()) << dialogs.asked().join("|").toStdString();
    const QByteArray lossy = "Deska@@False@@0001@@1@@@@Ocel 11 523@@@@\r\n"
                             "Trubka@@True@@0002@@@@@@@@@@?30, ?40\r\n";
    EXPECT_EQ(read(path("list.txt")), lossy);
    f.close(); // the shutdown writes the same

    restart();
    Form1& next = shown();
    EXPECT_EQ(partsList(next).rows(), rows);
    EXPECT_EQ(statusText(next), "Nacteni listu ok 2");
    // One box: the pick list the value went into, then the list.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().startsWith(
        "Soubor " + QDir::toNativeSeparators(path("Poznamka.txt")) + " "));
    EXPECT_EQ(comboItems(next, "Combo3"), std::vector<std::string>{"Ø30, ø40"});
    EXPECT_TRUE(dialogs.messages().last().endsWith(
        QString::fromUtf8("Soubor %1 v kódování Windows-1250 neudržel:\n"
                          "- znaky „Ø“, „ø“ (zapíší se jako „?“)\n"
                          "- zalomení řádku v buňce (zapíše se jako mezera)\n\n"
                          "Program proto načetl úplný text ze souboru %2, který uložil "
                          "vedle něj.")
            .arg(QDir::toNativeSeparators(path("list.txt")),
                 QDir::toNativeSeparators(path("list.txt.utf8")))))
        << dialogs.messages().last().toStdString();
    EXPECT_EQ(read(path("list.txt")), lossy);

    // Once the list loses nothing, the copy goes.
    clickRow(grid(next), 1);
    typeIntoCombo(next, "Combo3", "30");
    partsList(next).replaceRows({partsList(next).rows()[1]});
    next.close();
    EXPECT_FALSE(QFile::exists(path("list.txt.utf8")));
    EXPECT_EQ(read(path("list.txt")), "Trubka@@True@@0002@@@@@@@@@@30\r\n");
}

TEST_F(NothingLostTest, ACopyTheListNoLongerMatchesIsToldAndMovedAside) {
    write(path("list.txt"), kLastList);
    write(path("list.txt.utf8"), "Příruba ø20@@False@@0001@@@@@@@@@@\r\n");
    Form1& f = form();
    EXPECT_EQ(gridNames(f), "DeskaTrubka");
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(
        dialogs.messages().last().contains(QDir::toNativeSeparators(path("list.txt.utf8.old"))));
    EXPECT_EQ(read(path("list.txt.utf8.old")), "Příruba ø20@@False@@0001@@@@@@@@@@\r\n");
    EXPECT_FALSE(QFile::exists(path("list.txt.utf8")));

    // Also where the list then stops at a broken line; the copy kept before stays.
    restart();
    write(path("list.txt"), "Deska@@False\r\nTrubka\r\n");
    write(path("list.txt.utf8"), "Deska ø@@False\r\n");
    Form1& broken = form();
    EXPECT_TRUE(statusText(broken).startsWith("Nacteni Error 9 "))
        << statusText(broken).toStdString();
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(
        dialogs.messages().last().contains(QDir::toNativeSeparators(path("list.txt.utf8.2.old"))));
    EXPECT_EQ(read(path("list.txt.utf8.2.old")), "Deska ø@@False\r\n");
    EXPECT_EQ(read(path("list.txt.utf8.old")), "Příruba ø20@@False@@0001@@@@@@@@@@\r\n");
}

// A name that is taken, also by a folder, is never the one a kept copy goes to, and the
// message names where the copy is; the shutdown does not touch it.
TEST_F(NothingLostTest, KeptCopiesNeverReplaceEarlierOnesAndTheMessageNamesWhereTheyAre) {
    write(path("list.txt"), kLastList);
    write(path("list.txt.utf8"), "Příruba ø20@@False@@0001@@@@@@@@@@\r\n");
    QDir().mkdir(path("list.txt.utf8.old"));
    Form1& f = form();
    EXPECT_EQ(gridNames(f), "DeskaTrubka");
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(
        dialogs.messages().last().contains(QDir::toNativeSeparators(path("list.txt.utf8.2.old"))))
        << dialogs.messages().last().toStdString();
    restart();
    EXPECT_EQ(read(path("list.txt.utf8.2.old")), "Příruba ø20@@False@@0001@@@@@@@@@@\r\n");

    // A list read in part is kept before it is replaced, each time under a name of its own.
    for (const char* kept : {"list.txt.bak", "list.txt.2.bak"}) {
        SCOPED_TRACE(kept);
        write(path("list.txt"), "Deska@@False\r\nTrubka\r\n");
        Form1& partly = form();
        EXPECT_TRUE(statusText(partly).startsWith("Nacteni Error 9 "));
        restart();
        EXPECT_EQ(read(path(kept)), "Deska@@False\r\nTrubka\r\n");
    }
}

// The row format joins its fields with "@@": a cell that would run into it is named before
// a dialog save writes it with a blank, and kept whole beside list.txt.
TEST_F(NothingLostTest, CellsThatWouldJoinTheSeparatorAreNamedBeforeADialogSaveAndKeptWhole) {
    write(path("list.txt"), kLastList);
    Form1& f = shown();
    PartsList rows = partsList(f).rows();
    rows[0].cells[ColMaterial] = "S235@";
    rows[1].cells[ColNote] = "a@@b";
    partsList(f).replaceRows(rows);

    const QString target = path("Tabulky/sestava.tab");
    dialogs.queueAnswer(target);
    dialogs.queueAnswer("yes");
    leftClick(f, "Command17");
    EXPECT_EQ(dialogs.asked().last(),
              QString::fromUtf8("Soubor %1 je v kódování Windows-1250 a neudrží:\n"
                                "- znak @ na konci buňky nebo dva za sebou: „S235@“, „a@@b“ (za "
                                "takový znak se zapíše mezera, jinak by se text posunul do "
                                "dalšího sloupce)\n\n"
                                "Uložit přesto?")
                  .arg(QDir::toNativeSeparators(target)));
    EXPECT_EQ(read(target), "Deska@@False@@0001@@1@@@@S235@ @@@@\r\n"
                            "Trubka@@True@@0002@@@@@@@@@@a@ @b\r\n");

    f.close();
    EXPECT_EQ(read(path("list.txt")), read(target));
    restart();
    Form1& next = shown();
    EXPECT_EQ(partsList(next).rows(), rows);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().last().contains(QString::fromUtf8("„S235@“, „a@@b“")));
}

TEST_F(NothingLostTest, APickListInAnotherEncodingIsReportedAndNotRewrittenUnlessChanged) {
    const QByteArray utf16("\xFF\xFE"
                           "O\0c\0e\0l\0\r\0\n\0\xF8\0"
                           "2\0"
                           "0\0\r\0\n\0",
                           24);
    write(path("Material.txt"), utf16);
    Form1& f = shown();
    EXPECT_EQ(comboItems(f, "Combo1"), (std::vector<std::string>{"Ocel", "ø20"}));
    const QString report =
        "Nacteni Error 321 Soubor " + QDir::toNativeSeparators(path("Material.txt")) +
        " neni text ve Windows-1250, ale v UTF-16; polozky se nacetly; soubor se neprepise, "
        "dokud seznam nezmenite";
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().first(), report);
    f.close();
    EXPECT_EQ(read(path("Material.txt")), utf16);

    // Changed, the list is written in its format; the old file stays as the backup and what
    // the format cannot hold beside it.
    restart();
    Form1& next = shown();
    write(path("list.txt"), kLastList);
    rightPress(next, "Command27");
    clickRow(grid(next), 0);
    typeIntoCombo(next, "Combo1", "Dub");
    next.close();
    EXPECT_EQ(read(path("Material.txt")), "Ocel\r\n?20\r\nDub\r\n");
    EXPECT_EQ(read(path("Material.txt.bak")), utf16);
    EXPECT_EQ(read(path("Material.txt.utf8")), "Ocel\r\nø20\r\nDub\r\n");
}

TEST_F(NothingLostTest, TheFirstTableDialogMakesTheTablesFolder) {
    for (const char* button : {"Command27", "Command17"}) {
        Form1& f = shown();
        partsList(f).replaceRows({PartsRow{}});
        ASSERT_FALSE(QDir(path("Tabulky")).exists());
        dialogs.queueAnswer("cancel");
        leftClick(f, button);
        EXPECT_TRUE(QDir(path("Tabulky")).exists()) << button;
        EXPECT_EQ(dialogs.lastFileRequest().initialFolder,
                  QDir::toNativeSeparators(path("Tabulky")));
        restart();
        QDir(path("Tabulky")).removeRecursively();
    }
}

} // namespace
} // namespace polozkar::ui::test
