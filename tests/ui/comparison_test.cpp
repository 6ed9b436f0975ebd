#include "storage/table_file.h"
#include "support/batch_lines.h"
#include "support/drawing_session.h"
#include "support/form_fixture.h"
#include "support/grid_menu.h"
#include "support/view_input.h"
#include "support/window_reading.h"
#include "ui/comparison_window.h"
#include "ui/grid_view.h"
#include "ui/qt_paths.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

namespace polozkar::ui::test {
namespace {

using polozkar::test::Json;

PartsRow part(std::string name, std::string position, std::string count, std::string material = "",
              std::string sheet = "") {
    PartsRow r;
    r.cells = {
        std::move(name), std::move(position), std::move(count), sheet, std::move(material), "", ""};
    r.checked = !sheet.empty();
    return r;
}

// The list earlier and the grid now: Podlozka gone, Kolik recounted and given a material,
// Matice new, Stary renamed to Novy in its place.
const PartsList kBefore = {part("Hridel", "0001", "2"), part("Podlozka", "0002", "6"),
                           part("Kolik", "0003", "4"), part("Stary", "0004", "1")};
const PartsList kNow = {part("Hridel", "0001", "2"), part("Kolik", "0002", "5", "S235"),
                        part("Matice", "0003", "8"), part("Novy", "0004", "1")};
constexpr int kAddedRow = 2;

QStringList items(const ComparisonWindow& window, ComparisonWindow::List which) {
    QStringList out;
    const QAbstractItemModel* list = window.list(which)->model();
    for (int i = 0; i < list->rowCount(); ++i)
        out << list->index(i, 0).data().toString();
    return out;
}

class ComparisonTest : public FormFixture {
protected:
    ComparisonWindow& window(QWidget& f) {
        auto* w = f.findChild<ComparisonWindow*>("Porovnani");
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // The grid's rows shown, with their marks.
    Form1& withGrid(const PartsList& rows) {
        Form1& f = shown();
        partsList(f).replaceRows(rows);
        return f;
    }
    QVariant mark(QWidget& f, int row, Column column, int role) {
        return partsList(f).index(row, column).data(role);
    }
    QString tableFile(const PartsList& rows) {
        QDir(path(".")).mkdir("Tabulky");
        const QString file = path("Tabulky/stara.tab");
        writeRowsFile(toPath(file), rows);
        return file;
    }
};

TEST_F(ComparisonTest, TableFileFromTheMenuListsAndMarksWhatChanged) {
    const QString file = tableFile(kBefore);
    Form1& f = withGrid(kNow);
    const QString rowCount = rowCountText(f);
    dialogs.queueAnswer(file);
    chooseFromGridMenu(f, "m_Porovnat");

    EXPECT_EQ(dialogs.lastFileRequest().title, QString::fromUtf8("Porovnat s tabulkou"));
    EXPECT_FALSE(dialogs.lastFileRequest().save);
    EXPECT_EQ(dialogs.lastFileRequest().filter, "tab (*.tab)");
    EXPECT_EQ(dialogs.lastFileRequest().initialFolder, QDir::toNativeSeparators(path("Tabulky")));
    EXPECT_EQ(statusText(f).toStdString(), "Porovnani ok: pridano 1, odebrano 1, zmeneno 2");
    EXPECT_EQ(rowCountText(f), rowCount);
    EXPECT_EQ(partsList(f).rows(), kNow);

    ComparisonWindow& w = window(f);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.source().endsWith(QDir::toNativeSeparators(file))) << w.source().toStdString();
    EXPECT_EQ(items(w, ComparisonWindow::Added), QStringList{"Matice (Poz. 0003)"});
    EXPECT_EQ(items(w, ComparisonWindow::Removed), QStringList{"Podlozka (Poz. 0002)"});
    EXPECT_EQ(
        items(w, ComparisonWindow::Changed),
        (QStringList{QString::fromUtf8("Kolik (Poz. 0002): Poz. „0003“ → „0002“; kusů „4“ → „5“; "
                                       "Material „“ → „S235“"),
                     QString::fromUtf8("Novy (Poz. 0004): Jmeno „Stary“ → „Novy“")}));

    // The added row is marked whole, a changed part's changed cells more strongly than the
    // rest of its row, the earlier text in the tooltip; an unchanged row has no mark.
    const QVariant added = mark(f, kAddedRow, ColNote, Qt::BackgroundRole);
    const QVariant changedCell = mark(f, 1, ColCount, Qt::BackgroundRole);
    const QVariant restOfRow = mark(f, 1, ColName, Qt::BackgroundRole);
    ASSERT_TRUE(added.isValid() && changedCell.isValid() && restOfRow.isValid());
    EXPECT_NE(changedCell.value<QColor>(), restOfRow.value<QColor>());
    EXPECT_NE(added.value<QColor>(), changedCell.value<QColor>());
    EXPECT_EQ(mark(f, 1, ColCount, Qt::ToolTipRole).toString(), QString::fromUtf8("Dříve: „4“"));
    EXPECT_EQ(mark(f, 3, ColName, Qt::ToolTipRole).toString(), QString::fromUtf8("Dříve: „Stary“"));
    EXPECT_EQ(mark(f, 1, ColPosition, Qt::ToolTipRole).toString(),
              QString::fromUtf8("Dříve: „0003“"));
    EXPECT_FALSE(mark(f, 0, ColName, Qt::BackgroundRole).isValid());
    EXPECT_FALSE(mark(f, 3, ColPosition, Qt::ToolTipRole).isValid());

    // Painted as the view paints them: the marked row's cell in its colour.
    auto* grid = f.findChild<GridView*>("ListView1");
    grid->selectionModel()->clear();
    const QImage picture = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualRect(partsList(f).index(kAddedRow, ColNote));
    EXPECT_EQ(picture.pixelColor(cell.center()), added.value<QColor>());

    // A double click on a changed part selects its row in the grid; a removed part has none.
    auto doubleClick = [&](ComparisonWindow::List which, int line) {
        QTreeView* list = w.list(which);
        const QPoint at = list->visualRect(list->model()->index(line, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    };
    doubleClick(ComparisonWindow::Changed, 1);
    EXPECT_EQ(grid->selectionModel()->currentIndex().row(), 3);
    EXPECT_EQ(grid->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(grid->selectionModel()->isRowSelected(3));
    doubleClick(ComparisonWindow::Removed, 0);
    EXPECT_EQ(grid->selectionModel()->currentIndex().row(), 3);
    doubleClick(ComparisonWindow::Added, 0);
    EXPECT_EQ(grid->selectionModel()->currentIndex().row(), kAddedRow);

    // The next edit takes the marks away; the window keeps what it found.
    chooseFromGridMenu(f, "m_Pridat");
    EXPECT_FALSE(mark(f, kAddedRow, ColNote, Qt::BackgroundRole).isValid());
    EXPECT_FALSE(mark(f, 1, ColCount, Qt::ToolTipRole).isValid());
    EXPECT_EQ(w.list(ComparisonWindow::Changed)->model()->rowCount(), 2);
    // Its rows may be others now: a double click selects nothing.
    grid->selectionModel()->clear();
    doubleClick(ComparisonWindow::Changed, 0);
    EXPECT_TRUE(grid->selectionModel()->selectedRows().isEmpty());
}

TEST_F(ComparisonTest, RowsDraggedToOtherPositionsAreChangedParts) {
    const PartsList saved = {part("A", "0001", "1"), part("B", "0002", "1"), part("C", "0003", "1"),
                             part("D", "0004", "1")};
    const QString file = tableFile(saved);
    Form1& f = withGrid(saved);
    auto* grid = f.findChild<GridView*>("ListView1");
    dragRow(grid, 3, 1);
    ASSERT_EQ(gridNames(f), "ADBC");
    dialogs.queueAnswer(file);
    chooseFromGridMenu(f, "m_Porovnat");

    EXPECT_EQ(statusText(f).toStdString(), "Porovnani ok: pridano 0, odebrano 0, zmeneno 3");
    EXPECT_EQ(items(window(f), ComparisonWindow::Changed),
              (QStringList{QString::fromUtf8("D (Poz. 0002): Poz. „0004“ → „0002“"),
                           QString::fromUtf8("B (Poz. 0003): Poz. „0002“ → „0003“"),
                           QString::fromUtf8("C (Poz. 0004): Poz. „0003“ → „0004“")}));
    // The balloons' numbers are what changed: the position cell is marked, its old number
    // in the tooltip.
    EXPECT_EQ(mark(f, 1, ColPosition, Qt::ToolTipRole).toString(),
              QString::fromUtf8("Dříve: „0004“"));
    EXPECT_NE(mark(f, 1, ColPosition, Qt::BackgroundRole), mark(f, 1, ColName, Qt::BackgroundRole));
    EXPECT_FALSE(mark(f, 1, ColName, Qt::ToolTipRole).isValid());
    EXPECT_FALSE(mark(f, 0, ColPosition, Qt::BackgroundRole).isValid());
}

// Every part of a long list recounted: the window's lists are views of the comparison, laid
// out without measuring each line, browsed with the keys; Enter on a part selects it in the grid.
TEST_F(ComparisonTest, LongListIsBrowsedWithTheKeys) {
    constexpr int kRows = 20'000;
    PartsList earlier;
    for (int i = 0; i < kRows; ++i)
        earlier.push_back(part("Dil " + std::to_string(i), formatPosition(i + 1), "1"));
    PartsList now = earlier;
    for (PartsRow& r : now)
        r.cells[ColCount] = "2";
    now[kRows / 2].cells[ColNote] = std::string(300, 'x');
    const QString file = tableFile(earlier);
    Form1& f = withGrid(now);
    ComparisonWindow& w = window(f);
    QTreeView* changed = w.list(ComparisonWindow::Changed);
    QAbstractItemModelTester tester(changed->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    dialogs.queueAnswer(file);
    chooseFromGridMenu(f, "m_Porovnat");

    ASSERT_EQ(changed->model()->rowCount(), kRows);
    EXPECT_TRUE(changed->uniformRowHeights());
    const QList<QLabel*> labels = w.findChildren<QLabel*>();
    const auto caption = std::find_if(labels.begin(), labels.end(),
                                      [&](const QLabel* l) { return l->buddy() == changed; });
    ASSERT_NE(caption, labels.end());
    EXPECT_EQ((*caption)->text(), QString::fromUtf8("Změněné díly (20000)"));
    // The longest line is not cut: the list scrolls to its end.
    const QString longest = changed->model()->index(kRows / 2, 0).data().toString();
    EXPECT_GE(changed->columnWidth(0), changed->fontMetrics().horizontalAdvance(longest));
    EXPECT_GT(changed->horizontalScrollBar()->maximum(), 0);

    // A click on the first line's visible start (the line is wider than the view).
    const QRect first = changed->visualRect(changed->model()->index(0, 0));
    QTest::mouseClick(changed->viewport(), Qt::LeftButton, {}, QPoint(10, first.center().y()));
    QTest::keyClick(changed, Qt::Key_End);
    const QModelIndex last = changed->currentIndex();
    EXPECT_EQ(last.row(), kRows - 1);
    EXPECT_GE(changed->visualRect(last).top(), 0);
    EXPECT_LE(changed->visualRect(last).bottom(), changed->viewport()->height());
    EXPECT_EQ(last.data().toString(), QString::fromUtf8("Dil 19999 (Poz. 20000): kusů „1“ → „2“"));
    QTest::keyClick(changed, Qt::Key_PageUp);
    EXPECT_LT(changed->currentIndex().row(), kRows - 1);
    EXPECT_GT(changed->currentIndex().row(), kRows - 100);
    QTest::keyClick(changed, Qt::Key_End);
    QTest::keyClick(changed, Qt::Key_Return);
    auto* grid = f.findChild<GridView*>("ListView1");
    EXPECT_EQ(grid->currentIndex().row(), kRows - 1);

    // The next comparison replaces the lines (the tester checks the model's reset).
    partsList(f).replaceRows(earlier);
    dialogs.queueAnswer(file);
    chooseFromGridMenu(f, "m_Porovnat");
    EXPECT_EQ(statusText(f).toStdString(), "Porovnani ok: pridano 0, odebrano 0, zmeneno 0");
    EXPECT_EQ(changed->model()->rowCount(), 0);
}

TEST_F(ComparisonTest, EveryKindOfEditEndsTheMarks) {
    const QString file = tableFile(kBefore);
    Form1& f = withGrid(kNow);
    const std::pair<const char*, QString> edits[] = {
        {"combo value", "select ListView1 2\ntext Combo1 S355\nkey Combo1 enter"},
        {"tick", "tick ListView1 1 on"},
        {"drag", "drag ListView1 1 3"},
        {"deleted row", "select ListView1 1\nclick m_Smazat"},
        {"table file", "answer " + file + "\nclick Command27"},
        {"last list", "press Command27 right"},
    };
    for (const auto& [what, lines] : edits) {
        partsList(f).replaceRows(kNow);
        EXPECT_EQ(runBatch(f, dialogs, "answer " + file + "\nclick m_Porovnat"), QString());
        ASSERT_TRUE(mark(f, kAddedRow, ColName, Qt::BackgroundRole).isValid()) << what;
        EXPECT_EQ(runBatch(f, dialogs, lines), QString()) << what;
        for (int row = 0; row < partsList(f).rowCount(); ++row)
            EXPECT_FALSE(mark(f, row, ColName, Qt::BackgroundRole).isValid()) << what;
    }
    // A selection is no edit.
    partsList(f).replaceRows(kNow);
    EXPECT_EQ(runBatch(f, dialogs, "answer " + file + "\nclick m_Porovnat\nselect ListView1 1,4"),
              QString());
    EXPECT_TRUE(mark(f, kAddedRow, ColName, Qt::BackgroundRole).isValid());
}

TEST_F(ComparisonTest, FilesThatAreNoTablesAreRefusedInTheCommonForm) {
    QDir(path(".")).mkdir("Tabulky");
    write(path("Tabulky/zlomena.tab"), "Hridel@@False@@0001@@2\r\nKolik\r\n");
    write(path("Tabulky/binarni.tab"), QByteArray("PK\0\3", 4));
    const struct {
        QString file;
        QString status;
    } cases[] = {
        {path("Tabulky/zlomena.tab"), "radek 2"},
        {path("Tabulky/binarni.tab"), "321 "},
        {path("Tabulky/chybi.tab"), "53 "},
    };
    Form1& f = withGrid(kNow);
    for (const auto& c : cases) {
        dialogs.queueAnswer(c.file);
        chooseFromGridMenu(f, "m_Porovnat");
        EXPECT_TRUE(statusText(f).startsWith("Nacteni Error ")) << statusText(f).toStdString();
        EXPECT_TRUE(statusText(f).contains(c.status)) << statusText(f).toStdString();
        EXPECT_FALSE(window(f).isVisible());
        EXPECT_FALSE(mark(f, kAddedRow, ColName, Qt::BackgroundRole).isValid());
        EXPECT_EQ(partsList(f).rows(), kNow);
    }
    // A cancelled dialog does nothing and says nothing.
    f.statusPanels().stat("predtim");
    dialogs.queueAnswer("cancel");
    chooseFromGridMenu(f, "m_Porovnat");
    EXPECT_EQ(statusText(f), "predtim");
    EXPECT_FALSE(window(f).isVisible());
}

TEST_F(ComparisonTest, TheTableDialogOfTheFilesKeepsItsProposal) {
    // The comparison has a dialog of its own: the next save proposes what it did before.
    const QString file = tableFile(kBefore);
    Form1& f = withGrid(kNow);
    EXPECT_EQ(runBatch(f, dialogs, "answer cancel\nclick Command17"), QString());
    const QString proposal = dialogs.lastFileRequest().fileName;
    EXPECT_EQ(runBatch(f, dialogs,
                       "answer " + file +
                           "\nclick m_Porovnat\nanswer cancel\n"
                           "click Command17"),
              QString());
    EXPECT_EQ(dialogs.lastFileRequest().fileName, proposal);
}

TEST_F(ComparisonTest, BatchDumpShowsTheWindowsLists) {
    const QString file = tableFile(kBefore);
    Form1& f = withGrid(kNow);
    QString out;
    EXPECT_EQ(runBatch(f, dialogs,
                       "dump comparison\nanswer " + file + "\nclick m_Porovnat\ndump comparison",
                       &out),
              QString());
    EXPECT_EQ(out.toStdString(),
              (QString::fromUtf8("== comparison\n"
                                 "== comparison\n"
                                 "source: Seznam porovnán se souborem ") +
               // The dump escapes backslashes as in every text it prints.
               QDir::toNativeSeparators(file).replace(QLatin1Char('\\'), QStringLiteral("\\\\")) +
               QString::fromUtf8("\n"
                                 "added: Matice (Poz. 0003)\n"
                                 "removed: Podlozka (Poz. 0002)\n"
                                 "changed: Kolik (Poz. 0002): Poz. „0003“ → „0002“; "
                                 "kusů „4“ → „5“; Material „“ → „S235“\n"
                                 "changed: Novy (Poz. 0004): Jmeno „Stary“ → „Novy“\n"))
                  .toStdString());
}

// A seven-column table as "Vytvorení" writes it: the header, then the rows from the last grid
// row up to the first, cells in the default column map.
Json drawingTable(const PartsList& rows) {
    Json cells =
        Json::array({{"Poz.", "Jmeno", "kusů", "Velikost", "Material", "Poznámka", "List"}});
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
        const auto& c = r->cells;
        cells.push_back({c[ColPosition], c[ColName], c[ColCount], c[ColSize], c[ColMaterial],
                         c[ColNote], c[ColSheet]});
    }
    return {{"cells", cells}};
}

class DrawingComparisonTest : public ComparisonTest {
protected:
    void use(const polozkar::test::DrawingContent& drawing) {
        m_session = polozkar::test::drawingSession(drawing);
        catia = m_session.get();
        titles = catia::FixedTitleSource(m_session->windows());
    }
    std::unique_ptr<catia::sim::SimSession> m_session;
};

TEST_F(DrawingComparisonTest, SelectedTableIsReadAsTabulkaReadsItAndNothingIsWritten) {
    polozkar::test::DrawingContent drawing;
    PartsList written = kBefore;
    for (PartsRow& r : written)
        r.cells[ColPosition] = std::to_string(std::stoi(r.cells[ColPosition]));
    drawing.tables = Json::array({drawingTable(written)});
    drawing.selection = Json::array({{{"sheet", 1}, {"view", 1}, {"table", 1}}});
    use(drawing);
    Form1& f = withGrid(kNow);
    const QString text3 = exactText(f, "Text3");
    const QString rowCount = rowCountText(f);
    const std::string state = m_session->toJson();
    polozkar::test::takeCalls(*m_session);

    chooseFromGridMenu(f, "m_Porovnat_CATIA");
    const std::vector<std::string> calls = polozkar::test::takeCalls(*m_session);
    EXPECT_EQ(statusText(f).toStdString(), "Porovnani ok: pridano 1, odebrano 1, zmeneno 2");
    EXPECT_EQ(m_session->toJson(), state);
    EXPECT_EQ(exactText(f, "Text3"), text3);
    EXPECT_EQ(rowCountText(f), rowCount);
    EXPECT_EQ(partsList(f).rows(), kNow);
    ComparisonWindow& w = window(f);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.source(), QString::fromUtf8("Seznam porovnán s tabulkou vybranou v CATII"));
    // Positions read back as 1, 2, ... pair with the grid's 0001, 0002, ...
    EXPECT_EQ(items(w, ComparisonWindow::Removed), QStringList{"Podlozka (Poz. 2)"});
    EXPECT_EQ(items(w, ComparisonWindow::Changed).size(), 2);
    EXPECT_TRUE(mark(f, kAddedRow, ColName, Qt::BackgroundRole).isValid());

    // The very calls of "Tabulka".
    EXPECT_EQ(runBatch(f, dialogs, "click Import tabulky\nclick Command9"), QString());
    EXPECT_EQ(polozkar::test::takeCalls(*m_session), calls);
}

TEST_F(DrawingComparisonTest, TableOfItsHeaderAloneHasEveryPartAdded) {
    polozkar::test::DrawingContent drawing;
    drawing.tables = Json::array({drawingTable({})});
    drawing.selection = Json::array({{{"sheet", 1}, {"view", 1}, {"table", 1}}});
    use(drawing);
    Form1& f = withGrid(kNow);
    chooseFromGridMenu(f, "m_Porovnat_CATIA");
    EXPECT_EQ(statusText(f).toStdString(), "Porovnani ok: pridano 4, odebrano 0, zmeneno 0");
    EXPECT_EQ(items(window(f), ComparisonWindow::Added),
              (QStringList{"Hridel (Poz. 0001)", "Kolik (Poz. 0002)", "Matice (Poz. 0003)",
                           "Novy (Poz. 0004)"}));
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(mark(f, row, ColName, Qt::BackgroundRole).isValid()) << row;
}

// Only the first selected object is read: the status and the window say which it was.
TEST_F(DrawingComparisonTest, OfTwoSelectedTablesTheFirstIsCompared) {
    polozkar::test::DrawingContent drawing;
    drawing.tables = Json::array({drawingTable(kNow), drawingTable(kBefore)});
    drawing.selection = Json::array(
        {{{"sheet", 1}, {"view", 1}, {"table", 2}}, {{"sheet", 1}, {"view", 1}, {"table", 1}}});
    use(drawing);
    Form1& f = withGrid(kNow);
    chooseFromGridMenu(f, "m_Porovnat_CATIA");
    EXPECT_EQ(statusText(f).toStdString(),
              "Porovnani ok: pridano 1, odebrano 1, zmeneno 2 (prvni z 2 vybranych objektu)");
    EXPECT_EQ(window(f).source(), QString::fromUtf8("Seznam porovnán s tabulkou vybranou v CATII "
                                                    "(první z 2 vybraných objektů)"));
    EXPECT_EQ(items(window(f), ComparisonWindow::Removed), QStringList{"Podlozka (Poz. 0002)"});
}

TEST_F(DrawingComparisonTest, WhatIsNoPartsTableComparesNothing) {
    polozkar::test::DrawingContent text;
    text.texts = Json::array({{{"text", "Poznamka"}, {"x", 10}, {"y", 10}}});
    text.selection = Json::array({{{"sheet", 1}, {"view", 1}, {"text", 1}}});
    polozkar::test::DrawingContent nothing;
    const struct {
        const char* what;
        polozkar::test::DrawingContent drawing;
        const char* status;
    } cases[] = {
        {"a text selected", text, "Vybrany objekt neni tabulka"},
        {"six columns", polozkar::test::selectedTable(3, 6), "Tabulka nema 7 sloupcu"},
        {"nothing selected", nothing, "Nejsou vybrany zadny objekty"},
        {"a failing cell",
         polozkar::test::selectedTable(3, 7,
                                       Json::array({{
                                           {"member", "GetCellObject"},
                                           {"after", 3},
                                           {"number", -2147467259},
                                           {"description", "Bunka selhala"},
                                       }})),
         "-2147467259 Bunka selhala"},
    };
    for (const auto& c : cases) {
        restart();
        use(c.drawing);
        Form1& f = withGrid(kNow);
        chooseFromGridMenu(f, "m_Porovnat_CATIA");
        EXPECT_EQ(statusText(f).toStdString(), c.status) << c.what;
        EXPECT_FALSE(window(f).isVisible()) << c.what;
        EXPECT_FALSE(mark(f, kAddedRow, ColName, Qt::BackgroundRole).isValid()) << c.what;
        EXPECT_EQ(partsList(f).rows(), kNow) << c.what;
        EXPECT_TRUE(f.findChild<QPushButton*>("Command9")->isEnabled()) << c.what;
    }
}

} // namespace
} // namespace polozkar::ui::test
