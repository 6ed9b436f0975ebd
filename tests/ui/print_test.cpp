#include "storage/table_file.h"
#include "support/form_fixture.h"
#include "support/grid_menu.h"
#include "support/window_reading.h"
#include "ui/qt_paths.h"

#include <QColor>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>

namespace polozkar::ui::test {
namespace {

const QString kAssembly = QString::fromUtf8("Čerpadlo ŘÍZENÉ");
const QStringList kHeaders = {
    "Jmeno", "Poz.", "kusů", "List", "Material", "Velikost", QString::fromUtf8("Poznámka")};

// The pages of a PDF file as pdftotext reads them; empty when it cannot.
QStringList pdfPages(const QString& file) {
    QProcess reader;
    reader.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", file, "-"});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

class PrintTest : public FormFixture {
protected:
    // A tree of the one assembly and a list of COUNT parts with Czech names, long enough for
    // three pages at 120.
    Form1& withParts(int count) {
        Form1& f = form();
        setTreeText(f, "\r\n0\t" + kAssembly + "\r\n");
        f.findChild<QPushButton*>("Command5")->click();
        PartsList rows;
        for (int i = 1; i <= count; ++i) {
            PartsRow r;
            r.cells = {partName(i), formatPosition(i), "2", "", "Ocel", "M8x20", ""};
            rows.push_back(r);
        }
        partsList(f).replaceRows(rows);
        return f;
    }
    static std::string partName(int i) {
        return QString::fromUtf8("Šroub žluťoučký %1").arg(i, 3, 10, QChar('0')).toStdString();
    }

    // Every page has the title block and the header; every part is on one page, in order.
    static void expectThreePagesOf(const QString& file, int parts) {
        const QStringList pages = pdfPages(file);
        ASSERT_EQ(pages.size(), 3) << pages.join("\n----\n").toStdString();
        const QString today = QDate::currentDate().toString("d. M. yyyy");
        int next = 1;
        for (int p = 0; p < 3; ++p) {
            SCOPED_TRACE(p + 1);
            const QString& page = pages[p];
            EXPECT_TRUE(page.contains(kAssembly)) << page.toStdString();
            EXPECT_TRUE(page.contains(today)) << page.toStdString();
            EXPECT_TRUE(page.contains(QString("Strana %1 z 3").arg(p + 1))) << page.toStdString();
            EXPECT_TRUE(page.simplified().contains(kHeaders.join(' '))) << page.toStdString();
            int onPage = 0;
            while (next <= parts && page.contains(QString::fromStdString(partName(next)))) {
                ++next;
                ++onPage;
            }
            EXPECT_GT(onPage, 0);
        }
        EXPECT_EQ(next, parts + 1) << "missing or out of order: " << partName(next);
    }
};

// The tests that read the pages back with poppler's tools.
class PrintReadBackTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
            if (QSysInfo::kernelType() == "winnt")
                GTEST_SKIP() << "pdftotext and pdftoppm (Debian's poppler-utils) are not found "
                                "from this system";
            FAIL() << "pdftotext or pdftoppm is missing: scripts/setup.sh installs poppler-utils";
        }
    }
};

TEST_F(PrintReadBackTest, TheExportWritesThreeA4PagesWithTitleAndHeaderOnEach) {
    QDir(path(".")).mkdir("Tabulky");
    Form1& f = withParts(120);
    const QString target = QDir::toNativeSeparators(path("Tabulky/seznam.pdf"));
    dialogs.queueAnswer(target);
    chooseFromGridMenu(f, "m_Export_PDF");
    const FileDialogRequest& request = dialogs.lastFileRequest();
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, QString::fromUtf8("Export do PDF"));
    EXPECT_EQ(request.filter, "PDF (*.pdf)");
    EXPECT_EQ(request.fileName, kAssembly);
    EXPECT_EQ(request.initialFolder, QDir::toNativeSeparators(path("Tabulky")));
    EXPECT_EQ(statusText(f), "Ulozeni ok " + target);
    expectThreePagesOf(target, 120);
    EXPECT_EQ(QDir(path("Tabulky")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"seznam.pdf"});
}

TEST_F(PrintReadBackTest, CtrlPPrintsThroughThePrintDialog) {
    Form1& f = withParts(120);
    const QString target = QDir::toNativeSeparators(path("tisk.pdf"));
    auto* grid = f.findChild<QWidget*>("ListView1");
    dialogs.queueAnswer(target);
    QTest::keyClick(grid, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs.asked(), QStringList{"Tisk"});
    EXPECT_EQ(statusText(f), "Tisk ok " + target);
    expectThreePagesOf(target, 120);
}

TEST_F(PrintTest, CancelAndFailuresEndInTheirErrorsAndLeaveNoHalfFile) {
    Form1& f = withParts(3);
    dialogs.queueAnswer("cancel");
    chooseFromGridMenu(f, "m_Export_PDF");
    EXPECT_EQ(statusText(f), "Ulozeni Error 32755 Vyber souboru byl zrusen (Storno)");

    dialogs.queueAnswer("cancel");
    chooseFromGridMenu(f, "m_Tisk");
    EXPECT_EQ(statusText(f), "Tisk Error 32755 Tisk byl zrusen (Storno)");

    const QString nowhere = QDir::toNativeSeparators(path("chybi/tisk.pdf"));
    dialogs.queueAnswer(nowhere);
    chooseFromGridMenu(f, "m_Tisk");
    EXPECT_EQ(statusText(f), "Tisk Error 75 Do souboru " + nowhere + " nelze tisknout");
    EXPECT_FALSE(QFileInfo::exists(path("chybi")));

    const QString missing = QDir::toNativeSeparators(path("chybi/seznam.pdf"));
    dialogs.queueAnswer(missing);
    chooseFromGridMenu(f, "m_Export_PDF");
    EXPECT_TRUE(statusText(f).startsWith("Ulozeni Error 76 ")) << statusText(f).toStdString();
    EXPECT_TRUE(statusText(f).contains(missing)) << statusText(f).toStdString();

    const QString target = path("chraneny.pdf");
    write(target, "old");
    QFile::setPermissions(target, QFile::ReadOwner);
    dialogs.queueAnswer(target);
    dialogs.queueAnswer("yes");
    chooseFromGridMenu(f, "m_Export_PDF");
    EXPECT_EQ(statusText(f), "Ulozeni Error 75 Soubor " + QDir::toNativeSeparators(target) +
                                 " nelze zapsat: je chranen proti zapisu");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(read(target), "old");

    dialogs.queueAnswer(target);
    dialogs.queueAnswer("no");
    chooseFromGridMenu(f, "m_Export_PDF");
    EXPECT_EQ(statusText(f), "Ulozeni preruseno");
    EXPECT_EQ(read(target), "old");
    const QStringList files =
        QDir(path(".")).entryList({"*.pdf*", "*.tmp"}, QDir::Files | QDir::Hidden);
    EXPECT_EQ(files, QStringList{"chraneny.pdf"});
}

// The comparison's colours stay on the screen: the page is black on white with grey lines.
TEST_F(PrintReadBackTest, TheComparisonsMarksAreLeftOut) {
    Form1& f = withParts(5);
    PartsList before = partsList(f).rows();
    before.erase(before.begin() + 1);      // the second part is added since
    before[2].cells[ColMaterial] = "S235"; // the fourth one changed
    const QString table = path("stara.tab");
    writeRowsFile(toPath(table), before);
    dialogs.queueAnswer(table);
    chooseFromGridMenu(f, "m_Porovnat");
    ASSERT_TRUE(partsList(f).index(1, ColName).data(Qt::BackgroundRole).isValid());

    const QString target = path("porovnany.pdf");
    dialogs.queueAnswer(target);
    chooseFromGridMenu(f, "m_Export_PDF");
    ASSERT_EQ(statusText(f), "Ulozeni ok " + QDir::toNativeSeparators(target));
    QProcess render;
    render.start(QStandardPaths::findExecutable("pdftoppm"),
                 {"-png", "-r", "40", "-singlefile", target, path("strana")});
    ASSERT_TRUE(render.waitForFinished(60000) && render.exitCode() == 0);
    const QImage page(path("strana.png"));
    ASSERT_FALSE(page.isNull());
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            coloured += std::max({c.red(), c.green(), c.blue()}) -
                            std::min({c.red(), c.green(), c.blue()}) >
                        8;
        }
    EXPECT_EQ(coloured, 0);
}

TEST_F(PrintTest, AnEmptyListAsksNothing) {
    Form1& f = form();
    partsList(f).replaceRows({});
    f.statusPanels().stat("-");
    f.findChild<QAction*>("m_Tisk")->trigger();
    f.findChild<QAction*>("m_Export_PDF")->trigger();
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_EQ(statusText(f), "-");
}

} // namespace
} // namespace polozkar::ui::test
