// The preview of the new table on "Export tabulky", driven as a user drives the window: typed
// parameter text and grid changes reach it after the pause, a parse error stands in its place,
// and nothing goes to CATIA.
#include "catia/sim/sim_session.h"
#include "core/parameter_text.h"
#include "support/batch_lines.h"
#include "support/form_fixture.h"
#include "ui/exact_text_edit.h"
#include "ui/table_preview.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace polozkar::ui::test {
namespace {

const char* const kDrawing =
    R"({"windows": ["CATIA V5 - [D.CATDrawing]"], "active": "D.CATDrawing",
        "documents": [{"name": "D.CATDrawing", "activeSheet": 1,
        "sheets": [{"name": "Sheet.1", "activeView": 1, "views": [{"name": "Front view"}]}]}]})";

class TablePreviewTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        m_session = catia::sim::SimSession::fromJson(kDrawing, "test");
        catia = m_session.get();
        titles = catia::FixedTitleSource(m_session->windows());
    }

    // The window on "Export tabulky" with a grid of these names, the preview drawn.
    Form1& onExportTab(const std::vector<std::string>& names) {
        Form1& f = withRows(names);
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        EXPECT_EQ(runBatch(f, dialogs, "click Export tabulky"), QString());
        return f;
    }
    TablePreview& preview(Form1& f) { return *f.findChild<TablePreview*>("TablePreview"); }
    ExactTextEdit& text2(Form1& f) { return *f.findChild<ExactTextEdit*>("Text2"); }

    // Rows of the previewed table, 0 when it shows a text.
    std::size_t previewRows(Form1& f) {
        const auto& picture = preview(f).picture();
        return picture ? picture->tables.at(0).rowSizes.size() : 0;
    }
    // A cell of the previewed table, rows from the top.
    QString previewCell(Form1& f, std::size_t row, std::size_t column) {
        const SheetPicture::Table& t = preview(f).picture()->tables.at(0);
        return t.texts.at(row * t.columnSizes.size() + column);
    }

    // The user adds a line at the end of the parameter text.
    void typeLine(Form1& f, const QString& line) {
        ExactTextEdit& edit = text2(f);
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClicks(&edit, line);
    }

    // Waits for the preview to show what is awaited, at most five seconds.
    void waitForPreview(const std::function<bool()>& done) {
        EXPECT_TRUE(QTest::qWaitFor(done, 5000));
    }

    std::unique_ptr<catia::sim::SimSession> m_session;
};

TEST_F(TablePreviewTest, ShowsTheTableOfTheTextAndTheGridAndFollowsTypedText) {
    Form1& f = onExportTab({"Hridel", "Pouzdro"});
    // The default text: the header, five free rows, the two parts with the first at the bottom.
    ASSERT_EQ(previewRows(f), 8u);
    EXPECT_EQ(previewCell(f, 0, 1), "nazev");
    EXPECT_EQ(previewCell(f, 7, 1), "Hridel");
    EXPECT_EQ(previewCell(f, 6, 1), "Pouzdro");
    EXPECT_EQ(previewCell(f, 7, 0), "1"); // the position as a number

    typeLine(f, "/volny;0");
    // Still the old picture while the user types: it waits for the pause.
    EXPECT_EQ(previewRows(f), 8u);
    waitForPreview([&] { return previewRows(f) == 3u; });
    EXPECT_EQ(previewCell(f, 2, 1), "Hridel");

    // The picture on the screen is the table: a line down its middle crosses its four row
    // lines (a thin line of the small picture is grey).
    const QImage shot = preview(f).grab().toImage();
    int lines = 0;
    bool onLine = false;
    for (int y = 0; y < shot.height(); ++y) {
        const bool ink = qGray(shot.pixel(shot.width() / 2, y)) < 230;
        lines += ink && !onLine;
        onLine = ink;
    }
    EXPECT_EQ(lines, 4);
    EXPECT_TRUE(m_session->callLog().empty()) << "the preview asked CATIA";
}

TEST_F(TablePreviewTest, FollowsTheGridAfterThePause) {
    Form1& f = onExportTab({"Hridel", "Pouzdro"});
    ASSERT_EQ(previewRows(f), 8u);
    PartsListModel& grid = partsList(f);
    grid.setData(grid.index(1, ColName), QStringLiteral("Příruba"), Qt::EditRole);
    EXPECT_EQ(previewCell(f, 6, 1), "Pouzdro");
    waitForPreview([&] { return previewCell(f, 6, 1) == QStringLiteral("Příruba"); });

    // A tick on the grid tab numbers the sheet; back on the tab the preview has it at once.
    ASSERT_EQ(runBatch(f, dialogs,
                       "click Editace tabulky\ntick ListView1 1 on\n"
                       "click Export tabulky"),
              QString());
    const std::string sheet = grid.rows()[0].cells[ColSheet];
    ASSERT_FALSE(sheet.empty());
    EXPECT_EQ(previewCell(f, 7, 6), QString::fromStdString(sheet));
    EXPECT_TRUE(m_session->callLog().empty());
}

TEST_F(TablePreviewTest, AParseErrorStandsInPlaceOfThePictureInTheCommonForm) {
    Form1& f = onExportTab({"Hridel"});
    ASSERT_TRUE(preview(f).picture());
    typeLine(f, "/hlavicka;A;B");
    waitForPreview([&] { return preview(f).showsError(); });
    EXPECT_FALSE(preview(f).picture());
    EXPECT_EQ(preview(f).text().left(2), "9 ");
    EXPECT_TRUE(preview(f).text().contains("/hlavicka")) << preview(f).text().toStdString();

    // "Vytvorení" ends with the same error.
    ASSERT_EQ(runBatch(f, dialogs, "click Command11"), QString());
    EXPECT_EQ(statusText(f), preview(f).text());

    // The error is on the screen in red.
    const QImage shot = preview(f).grab().toImage();
    bool red = false;
    for (int y = 0; y < shot.height() && !red; ++y)
        for (int x = 0; x < shot.width() && !red; ++x) {
            const QColor c = shot.pixelColor(x, y);
            red = c.red() > 120 && c.green() < 90 && c.blue() < 90;
        }
    EXPECT_TRUE(red);

    // Taking the line back brings the picture back.
    QTest::keyClick(&text2(f), Qt::Key_Z, Qt::ControlModifier);
    waitForPreview([&] { return preview(f).picture().has_value(); });
}

TEST_F(TablePreviewTest, AClickOpensTheEnlargedPreviewThatFollowsToo) {
    Form1& f = onExportTab({"Hridel"});
    QTest::mouseClick(&preview(f), Qt::LeftButton);
    auto* large = f.findChild<TablePreview*>("TablePreviewLarge");
    ASSERT_NE(large, nullptr);
    ASSERT_TRUE(large->window()->isVisible());
    ASSERT_TRUE(large->picture());
    // At four pixels a millimetre the default table (213 mm wide) is wider than 800 pixels.
    EXPECT_GT(large->width(), 800);
    typeLine(f, "/volny;1");
    waitForPreview(
        [&] { return large->picture() && large->picture()->tables[0].rowSizes.size() == 3; });
    large->window()->close();
}

// A stored text asking for more rows than a drawing takes: the start goes on, the preview and
// "Vytvorení" name the limit, and nothing goes to CATIA.
TEST_F(TablePreviewTest, AStoredTextOfTooManyFreeRowsIsRefusedNotAStopOfTheStart) {
    write(path("settings.ini"), "[Mrizkovnik]\nexport=\"/vyska2;6.8\\r\\n/volny;100000000\"\n");
    Form1& f = onExportTab({"Hridel"});
    waitForPreview([&] { return preview(f).showsError(); });
    const std::string refused = "6 Tabulka by mela 100000002 radku, do vykresu jich jde nejvic "
                                "100000";
    EXPECT_EQ(preview(f).text().toStdString(), refused);
    ASSERT_EQ(runBatch(f, dialogs, "click Command11"), QString());
    EXPECT_EQ(statusText(f).toStdString(), refused);
    EXPECT_TRUE(m_session->callLog().empty());
}

// Free rows up to the limit: the picture builds a few of them and the line under it counts
// the rest.
TEST_F(TablePreviewTest, ManyFreeRowsAreCountedNotBuilt) {
    Form1& f = onExportTab({"Hridel", "Pouzdro"});
    typeLine(f, "/volny;99990");
    waitForPreview([&] { return previewRows(f) == 1u + kPreviewFreeRows + 2u; });
    EXPECT_EQ(previewCell(f, 1 + kPreviewFreeRows + 1, 1), "Hridel");
    const QString note = f.findChild<QLabel*>("TablePreviewNote")->text();
    EXPECT_TRUE(note.contains(QString::fromUtf8("Volných řádků ukázáno 50 z 99990")))
        << note.toStdString();
}

// Out-of-range sizes in the enlarged preview: a widget of its largest size, nothing undefined.
TEST_F(TablePreviewTest, TheEnlargedPreviewOfHugeSizesKeepsToTheLargestWidget) {
    Form1& f = onExportTab({"Hridel"});
    QTest::mouseClick(&preview(f), Qt::LeftButton);
    auto* large = f.findChild<TablePreview*>("TablePreviewLarge");
    ASSERT_NE(large, nullptr);
    typeLine(f, "/vyska2;1e308");
    waitForPreview(
        [&] { return large->picture() && large->picture()->tables[0].rowSizes.back() > 1e6; });
    EXPECT_EQ(large->height(), QWIDGETSIZE_MAX);
    large->repaint();
    large->window()->close();
}

// A name longer than its column runs into the next cell in the drawing: both previews frame
// it in red and the line under the text says how many and which.
TEST_F(TablePreviewTest, TextsRunningOverTheirCellsAreMarkedAndNamed) {
    Form1& f = onExportTab({QString::fromUtf8("Šroub M8x20 ISO 4017").toStdString(), "Hridel"});
    const auto* note = f.findChild<QLabel*>("TablePreviewNote");
    ASSERT_NE(note, nullptr);
    // "Pozice" nearly fills its 13.88 mm: a wider first column keeps it clear of its line in
    // every platform's font.
    typeLine(f, "/sirka;20;43.67;15.76;37.51;34.61;31.53;14.68");
    waitForPreview([&] { return preview(f).picture()->tables[0].columnSizes[0] == 20; });
    ASSERT_EQ(preview(f).marked().size(), 1u);
    EXPECT_EQ(preview(f).marked()[0].row, 7u); // the first part, at the bottom
    EXPECT_EQ(preview(f).marked()[0].column, 1u);
    EXPECT_EQ(note->text().toStdString(),
              "Text přesahuje buňku: 1× (první v řádku 8, sloupci 2: „Šroub M8x20 ISO 4017“)");
    EXPECT_TRUE(note->isVisible());

    // The mark is on the screen: red where the cell is.
    auto hasRed = [](const QImage& shot) {
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(hasRed(preview(f).grab().toImage()));

    QTest::mouseClick(&preview(f), Qt::LeftButton);
    auto* large = f.findChild<TablePreview*>("TablePreviewLarge");
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->marked().size(), 1u);
    EXPECT_TRUE(hasRed(large->grab().toImage()));
    const auto* largeNote = f.findChild<QLabel*>("TablePreviewNoteLarge");
    ASSERT_NE(largeNote, nullptr);
    EXPECT_TRUE(largeNote->isVisible());
    EXPECT_EQ(largeNote->text(), note->text());

    // A wider column: nothing runs over, nothing is said.
    typeLine(f, "/sirka;20;80;15.76;37.51;34.61;31.53;14.68");
    waitForPreview([&] { return preview(f).marked().empty(); });
    EXPECT_TRUE(note->text().isEmpty());
    EXPECT_FALSE(largeNote->isVisible());
    large->window()->close();
}

TEST_F(TablePreviewTest, AnEmptyGridSaysNoTableIsWritten) {
    Form1& f = onExportTab({});
    EXPECT_FALSE(preview(f).picture());
    EXPECT_FALSE(preview(f).showsError());
    EXPECT_TRUE(preview(f).text().contains("prazdny"));
}

} // namespace
} // namespace polozkar::ui::test
