#include "storage/workbook_file.h"
#include "support/form_fixture.h"
#include "support/grid_menu.h"
#include "support/parts_rows.h"
#include "support/window_reading.h"
#include "ui/qt_dialogs.h"

#include <QDir>
#include <QFile>

namespace polozkar::ui::test {
namespace {

class SpreadsheetExportTest : public FormFixture {
protected:
    Form1& withTwoRows() {
        Form1& f = form();
        PartsRow a;
        a.cells = {"Šroub; M8", "0001", "4", "", "Ocel", "M8x20", ""};
        PartsRow b;
        b.cells = {"Deska", "0002", "1.5", "2", "", "", "Svařeno \"A\""};
        partsList(f).replaceRows({a, b});
        return f;
    }
};

const QByteArray kTwoRowsCsv = "\xEF\xBB\xBF"
                               "Jmeno;Poz.;kusů;List;Material;Velikost;Poznámka\r\n"
                               "\"Šroub; M8\";0001;4;;Ocel;M8x20;\r\n"
                               "Deska;0002;1,5;2;;;\"Svařeno \"\"A\"\"\"\r\n";

TEST_F(SpreadsheetExportTest, TheMenuEntrySavesACsvFileAndAsksBeforeOverwriting) {
    QDir(path(".")).mkdir("Tabulky");
    Form1& f = withTwoRows();
    const QString target = path("Tabulky/sestava.csv");
    dialogs.queueAnswer(target);
    chooseFromGridMenu(f, "m_Sesit");
    const FileDialogRequest& request = dialogs.lastFileRequest();
    EXPECT_TRUE(request.save);
    EXPECT_TRUE(request.suffixFromType);
    EXPECT_EQ(request.title, QString::fromUtf8("Uložit jako sešit"));
    EXPECT_EQ(request.initialFolder, QDir::toNativeSeparators(path("Tabulky")));
    const QString csvType = QString::fromUtf8("CSV (oddělený středníkem) (*.csv)");
    EXPECT_EQ(request.filter, workbooksSupported()
                                  ? QString::fromUtf8("Sešit Excelu (*.xlsx);;") + csvType
                                  : csvType);
    EXPECT_EQ(statusText(f), "Ulozeni ok " + QDir::toNativeSeparators(target));
    EXPECT_EQ(read(target), kTwoRowsCsv);

    write(target, "old");
    dialogs.queueAnswer(target);
    dialogs.queueAnswer("no");
    chooseFromGridMenu(f, "m_Sesit");
    EXPECT_EQ(dialogs.asked().last(), QString::fromUtf8("Přepsat Existujcí Soubor"));
    EXPECT_EQ(statusText(f), "Ulozeni preruseno");
    EXPECT_EQ(read(target), "old");

    dialogs.queueAnswer(target);
    dialogs.queueAnswer("yes");
    chooseFromGridMenu(f, "m_Sesit");
    EXPECT_EQ(read(target), kTwoRowsCsv);
    EXPECT_EQ(QDir(path("Tabulky")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"sestava.csv"});
}

TEST_F(SpreadsheetExportTest, CancelAndFailuresEndInTheSaveErrorAndKeepTheOldFile) {
    Form1& f = withTwoRows();
    dialogs.queueAnswer("cancel");
    chooseFromGridMenu(f, "m_Sesit");
    EXPECT_EQ(statusText(f), "Ulozeni Error 32755 Vyber souboru byl zrusen (Storno)");

    const QString target = path("chraneny.csv");
    write(target, "old");
    QFile::setPermissions(target, QFile::ReadOwner);
    dialogs.queueAnswer(target);
    dialogs.queueAnswer("yes");
    chooseFromGridMenu(f, "m_Sesit");
    EXPECT_EQ(statusText(f), "Ulozeni Error 75 Soubor " + QDir::toNativeSeparators(target) +
                                 " nelze zapsat: je chranen proti zapisu");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(read(target), "old");
}

// The workbook formats are UTF-8: every character stays; a text that a spreadsheet program
// would run as a formula is written as text, a number such as -5 stays a number.
TEST_F(SpreadsheetExportTest, ACsvKeepsEveryCharacterAndWritesFormulaTextsAsTexts) {
    Form1& f = form();
    partsList(f).replaceRows({polozkar::test::makeRow(
        {"=1+2", "0001", "-5", "", "ø20 Ø30", "@SUM(1+1)", "+cmd|' /C calc'!A0"})});
    const QString target = path("sestava.csv");
    dialogs.queueAnswer(target);
    chooseFromGridMenu(f, "m_Sesit");
    EXPECT_EQ(dialogs.asked().size(), 1); // nothing to warn about
    EXPECT_EQ(read(target).toStdString(),
              "\xEF\xBB\xBF"
              "Jmeno;Poz.;kusů;List;Material;Velikost;Poznámka\r\n"
              "'=1+2;0001;-5;;ø20 Ø30;'@SUM(1+1);'+cmd|' /C calc'!A0\r\n");
}

TEST_F(SpreadsheetExportTest, AnEmptyGridAsksNothing) {
    Form1& f = form();
    partsList(f).replaceRows({});
    f.statusPanels().stat("-");
    f.findChild<QAction*>("m_Sesit")->trigger();
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_EQ(statusText(f), "-");
}

TEST(FilterSuffix, TheChosenTypesSuffixIsAddedUnlessTheNameHasOne) {
    struct Case {
        const char* file;
        const char* filter;
        const char* chosen;
    };
    const Case cases[] = {
        {"/t/a.csv", "CSV (*.csv)", "/t/a.csv"},
        {"/t/a.CSV", "CSV (*.csv)", "/t/a.CSV"},
        {"/t/a", "CSV (*.csv)", "/t/a.csv"},
        {"/t/a.xlsx", "CSV (*.csv)", "/t/a.xlsx.csv"},
        {"/t.d/a", "Sešit (*.xlsx)", "/t.d/a.xlsx"},
        {"/t/a.b", "Texty (*.txt *.b)", "/t/a.b"},
        {"/t/a", "Vse (*)", "/t/a"},
        {"/t/a", "bez vzoru", "/t/a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withFilterSuffix(QString::fromUtf8(c.file), QString::fromUtf8(c.filter)),
                  QString::fromUtf8(c.chosen))
            << c.file << " " << c.filter;
}

} // namespace
} // namespace polozkar::ui::test
