#include "support/form_fixture.h"
#include "support/window_reading.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace polozkar::ui::test {
namespace {

class FilesTest : public FormFixture {
protected:
    void rightPress(Form1& f, const char* name) {
        QTest::mousePress(f.findChild<QPushButton*>(name), Qt::RightButton);
    }
};

TEST_F(FilesTest, FirstStartReportsMissingFilesAndGoesOn) {
    Form1& f = form();
    EXPECT_TRUE(statusText(f).startsWith("Nacteni Error ")) << statusText(f).toStdString();
    EXPECT_EQ(partsList(f).rowCount(), 0);
}

TEST_F(FilesTest, ShutdownSavesAndStartupLoadsTheLastList) {
    Form1& f = form();
    f.findChild<QPushButton*>("Command1")->click();
    restart();
    EXPECT_EQ(partsList(form()).rowCount(), 10);
    EXPECT_EQ(statusText(form()), "Nacteni listu ok 10");
    // Closing with an empty grid keeps the file.
    partsList(form()).replaceRows({});
    restart();
    EXPECT_EQ(partsList(form()).rowCount(), 10);
}

TEST_F(FilesTest, QuickSaveAndLoadWithTheRightButton) {
    Form1& f = form();
    f.findChild<QPushButton*>("Command1")->click();
    rightPress(f, "Command17");
    EXPECT_EQ(statusText(f), "Ulozeni listu ok " + QDir::toNativeSeparators(path("list.txt")));
    EXPECT_TRUE(read(path("list.txt")).startsWith("A@@False@@0001@@@@@@@@@@\r\nB@@"));
    partsList(f).replaceRows({});
    rightPress(f, "Command27");
    EXPECT_EQ(partsList(f).rowCount(), 10);
    EXPECT_EQ(statusText(f), "Nacteni listu ok 10");
}

// A table file named on the command line replaces the last list the start-up loaded, as the
// open dialog's choice does, shown on its tab, and the next save proposes it; one it cannot
// read leaves the grid empty with the load's error. The row count, which the start-up leaves
// empty, follows.
TEST_F(FilesTest, TableFileOfTheCommandLineOpensAsTheChosenOneDoes) {
    Form1& f = shown();
    f.findChild<QPushButton*>("Command1")->click();
    ASSERT_EQ(partsList(f).rowCount(), 10);
    const QString table = path(QString::fromUtf8("Dílec č.1.tab"));
    ASSERT_TRUE(QFile::copy(POLOZKAR_TEST_DATA_DIR "/storage_three_rows.tab", table));
    auto* tabs = f.findChild<QTabWidget*>("SSTab1");
    ASSERT_EQ(tabs->currentWidget()->objectName(), QString::fromUtf8("Načtení stromu"));
    f.openTableFile(table);
    EXPECT_EQ(statusText(f), "Nacteni ok 3");
    EXPECT_EQ(tabs->currentWidget()->objectName(), "Editace tabulky");
    EXPECT_TRUE(tabs->currentWidget()->isVisible());
    EXPECT_EQ(rowCountText(f), "Pozic: 3");
    EXPECT_EQ(gridNames(f), "Šroub M8Deska č.2Příruba");
    dialogs.queueAnswer("cancel");
    f.findChild<QPushButton*>("Command17")->click();
    EXPECT_EQ(dialogs.lastFileRequest().fileName, table);

    const QString missing = path("nic.tab");
    f.openTableFile(missing);
    EXPECT_EQ(statusText(f),
              "Nacteni Error 53 Soubor " + QDir::toNativeSeparators(missing) + " neexistuje");
    EXPECT_EQ(partsList(f).rowCount(), 0);
    EXPECT_EQ(rowCountText(f), "Pozic: 0");
}

TEST_F(FilesTest, PickListsAreLoadedAndSaved) {
    write(path("Material.txt"), "Steel\r\n\r\n   \r\nSteel\r\n");
    Form1& f = form();
    EXPECT_EQ(comboItems(f, "Combo1"), (std::vector<std::string>{"Steel", "Steel"}));
    restart();
    EXPECT_EQ(read(path("Material.txt")), "Steel\r\nSteel\r\n");
}

// A list written with LF line ends gives its items and keeps its form until the list changes.
TEST_F(FilesTest, PickListWithLineFeedsIsReadByItemsAndKeptUntilChanged) {
    const QByteArray lf("Ocel 11 373\nHlin\xEDk\nMed\n");
    write(path("Material.txt"), lf);
    Form1& f = withRows({"A"});
    EXPECT_EQ(comboItems(f, "Combo1"), (std::vector<std::string>{"Ocel 11 373", "Hliník", "Med"}));
    restart();
    EXPECT_EQ(read(path("Material.txt")), lf);
    Form1& again = withRows({"A"});
    EXPECT_EQ(comboItems(again, "Combo1").size(), 3u);
    QComboBox* material = again.findChild<QComboBox*>("Combo1");
    material->setEditText("Dub");
    again.findChild<QPushButton*>("Command12")->click();
    restart();
    EXPECT_EQ(read(path("Material.txt")), QByteArray("Ocel 11 373\r\nHlin\xEDk\r\nMed\r\nDub\r\n"));
}

TEST_F(FilesTest, SaveTableProposesRootNameAndAsksBeforeOverwriting) {
    QDir(path(".")).mkdir("Tabulky");
    Form1& f = form();
    f.findChild<QPushButton*>("Command5")->click();
    f.findChild<QPushButton*>("Command4")->click();
    const QString target = path("Tabulky/Product1.tab");
    dialogs.queueAnswer(target);
    f.findChild<QPushButton*>("Command17")->click();
    EXPECT_EQ(dialogs.lastFileRequest().fileName, "Product1.tab");
    EXPECT_EQ(dialogs.lastFileRequest().initialFolder, QDir::toNativeSeparators(path("Tabulky")));
    EXPECT_EQ(dialogs.lastFileRequest().title, QString::fromUtf8("Uložení tabulky"));
    EXPECT_EQ(dialogs.lastFileRequest().filter, "tab (*.tab)");
    EXPECT_TRUE(dialogs.lastFileRequest().save);
    EXPECT_EQ(statusText(f), "Ulozeni ok " + QDir::toNativeSeparators(target));
    EXPECT_EQ(read(target).count("\r\n"), 4);

    write(target, "old\r\n");
    dialogs.queueAnswer(target);
    dialogs.queueAnswer("no");
    f.findChild<QPushButton*>("Command17")->click();
    EXPECT_EQ(statusText(f), "Ulozeni preruseno");
    EXPECT_EQ(read(target), "old\r\n");
    EXPECT_EQ(dialogs.asked().last(), QString::fromUtf8("Přepsat Existujcí Soubor"));

    // After an open, save proposes the file just opened.
    const QString other = path("other.tab");
    write(other, "X@@False@@0001@@@@@@@@@@\r\n");
    dialogs.queueAnswer(other);
    f.findChild<QPushButton*>("Command27")->click();
    EXPECT_EQ(dialogs.lastFileRequest().title, "Nacteni tabulky");
    EXPECT_EQ(statusText(f), "Nacteni ok 1");
    dialogs.queueAnswer("cancel");
    f.findChild<QPushButton*>("Command17")->click();
    EXPECT_EQ(dialogs.lastFileRequest().fileName, other);
}

TEST_F(FilesTest, SaveTableProposesTheTextOfTheTreesFirstNode) {
    struct Case {
        const char* treeText; // nullptr: the tree view stays empty
        const char* proposal;
    };
    const Case cases[] = {{nullptr, ""}, {"0\tPump A\r\n", "Pump A.tab"}, {"0\t\r\n", ".tab"}};
    for (const Case& c : cases) {
        Form1& f = form();
        f.findChild<QPushButton*>("Command1")->click();
        if (c.treeText) {
            setTreeText(f, QString::fromUtf8(c.treeText));
            f.findChild<QPushButton*>("Command5")->click();
        }
        dialogs.queueAnswer("cancel");
        f.findChild<QPushButton*>("Command17")->click();
        EXPECT_EQ(dialogs.lastFileRequest().fileName, c.proposal) << c.proposal;
        restart();
    }
}

TEST_F(FilesTest, CancelIsAnErrorOnlyAfterTheSaveDialogWasShown) {
    Form1& f = form();
    f.findChild<QPushButton*>("Command1")->click();
    f.statusPanels().stat("-");
    dialogs.queueAnswer("cancel");
    f.findChild<QPushButton*>("Command27")->click();
    EXPECT_EQ(statusText(f), "-");
    EXPECT_EQ(partsList(f).rowCount(), 10);

    dialogs.queueAnswer("cancel");
    f.findChild<QPushButton*>("Command17")->click();
    EXPECT_TRUE(statusText(f).startsWith("Ulozeni Error 32755 ")) << statusText(f).toStdString();
    dialogs.queueAnswer("cancel");
    f.findChild<QPushButton*>("Command27")->click();
    EXPECT_TRUE(statusText(f).startsWith("Nacteni Error 32755 ")) << statusText(f).toStdString();
    EXPECT_EQ(partsList(f).rowCount(), 10);
}

TEST_F(FilesTest, OpenTableKeepsRowsUpToTheBrokenLine) {
    write(path("t.tab"), "A@@True@@0007@@2@@@@@@@@\r\nB\r\nC@@False@@0003@@@@@@@@@@\r\n");
    Form1& f = form();
    f.statusPanels().showRowCount(3);
    const QString before = rowCountText(f);
    dialogs.queueAnswer(path("t.tab"));
    f.findChild<QPushButton*>("Command27")->click();
    EXPECT_TRUE(statusText(f).startsWith("Nacteni Error ")) << statusText(f).toStdString();
    ASSERT_EQ(partsList(f).rowCount(), 2);
    EXPECT_TRUE(partsList(f).rows()[0].checked);
    EXPECT_EQ(partsList(f).rows()[0].cells[ColPosition], "0007");
    EXPECT_EQ(rowCountText(f), before);
}

TEST_F(FilesTest, UnwritableProgramFolderGivesMessagesNotACrash) {
    Form1& f = form();
    f.findChild<QPushButton*>("Command1")->click();
    QDir(path(".")).mkdir("list.txt"); // a folder where the file should be
    rightPress(f, "Command17");
    EXPECT_TRUE(statusText(f).startsWith("Ulozeni Error ")) << statusText(f).toStdString();
}

} // namespace
} // namespace polozkar::ui::test
