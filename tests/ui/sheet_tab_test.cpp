#include "catia/sim/sim_session.h"
#include "core/sheet_list.h"
#include "support/batch_lines.h"
#include "support/form_fixture.h"
#include "support/sheet_session.h"
#include "support/view_input.h"
#include "support/window_reading.h"
#include "ui/grid_view.h"
#include "ui/sheet_list_model.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace polozkar::ui::test {
namespace {

using ::testing::ElementsAre;

class SheetTabTest : public FormFixture {
protected:
    // A drawing with these sheets ("*" marks a detail sheet) and a parts list of rows A
    // (sheet 2), B (none), C (sheet 3).
    Form1& withDrawing(const std::vector<std::string>& sheets) {
        m_session = polozkar::test::sheetsSession(sheets);
        catia = m_session.get();
        titles = catia::FixedTitleSource(m_session->windows());
        Form1& f = form();
        PartsList parts;
        for (auto [name, sheet] : {std::pair{"A", "2"}, {"B", ""}, {"C", "3"}}) {
            PartsRow& r = parts.emplace_back();
            r.cells[ColName] = name;
            r.cells[ColSheet] = sheet;
        }
        partsList(f).replaceRows(parts);
        return f;
    }
    static GridView* view(Form1& f) { return f.findChild<GridView*>("ListView3"); }
    static const SheetList& list(Form1& f) {
        return static_cast<const SheetListModel*>(view(f)->model())->list();
    }
    static std::string rows(Form1& f) {
        std::string out;
        for (const SheetRow& r : list(f).rows)
            out += std::string(r.checked ? "+" : "-") + r.catiaName +
                   (r.newName.empty() ? "" : "=" + r.newName) +
                   (r.detailCode.empty() ? "" : "/" + r.detailCode) + " ";
        return out;
    }
    std::vector<std::string> drawing() const { return polozkar::test::drawingSheets(*m_session); }
    static void click(Form1& f, const char* button) {
        QPushButton* b = f.findChild<QPushButton*>(button);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    std::unique_ptr<catia::sim::SimSession> m_session;
};

TEST_F(SheetTabTest, LoadShowsTheSheetsWithDetailCodes) {
    Form1& f = withDrawing({"Sheet.1", "Sheet.3", "*Detail"});
    click(f, "Command21");
    EXPECT_EQ(rows(f), "+Sheet.1 +Sheet.3 -Detail/A0001 ");
    EXPECT_EQ(statusText(f), "Sheets nacteny: 3");
    EXPECT_EQ(view(f)->model()->headerData(1, Qt::Horizontal).toString(),
              QString::fromUtf8("Přejmenovaní"));
}

TEST_F(SheetTabTest, CheckSpreadsToTheSelectionButNotToDetailRows) {
    Form1& f = withDrawing({"S1", "S2", "S4", "S5", "*D"});
    click(f, "Command21");
    selectRows(view(f), {1, 2, 4});
    tickRow(view(f), 3); // row 4 off: the selected rows 2 and 3 follow, the detail row stays off
    EXPECT_EQ(rows(f), "+S1 -S2 -S4 -S5 -D/A0001 ");
}

TEST_F(SheetTabTest, DragsMoveRowsAndKeepDetailsAtTheEnd) {
    struct Case {
        int from, to; // 0-based rows, -1 the empty area
        const char* order;
    };
    const Case cases[] = {
        {3, 1, "S1S4S2S3S5"}, {1, 3, "S1S3S4S2S5"}, {2, 2, "S1S2S3S4S5"}, {2, -1, "S1S2S3S4S5"}};
    for (const Case& c : cases) {
        Form1& f = withDrawing({"S1", "S2", "S3", "S4", "S5"});
        click(f, "Command21");
        dragRow(view(f), c.from, c.to);
        std::string order;
        for (const SheetRow& r : list(f).rows)
            order += r.catiaName;
        EXPECT_EQ(order, c.order) << c.from << "->" << c.to;
        restart();
    }
    Form1& f = withDrawing({"S1", "S3", "*D"});
    click(f, "Command21");
    dragRow(view(f), 1, 0);
    EXPECT_EQ(rows(f), "+S3 +S1 -D/A0001 ");
    // A detail row dragged to the top stays behind the drawing sheets.
    dragRow(view(f), 2, 0);
    EXPECT_EQ(rows(f), "+S3 +S1 -D/A0001 ");
}

TEST_F(SheetTabTest, PressesButTheRightOneWriteTheSortKeys) {
    struct Case {
        Qt::MouseButton button;
        const char* keys;
    };
    const Case cases[] = {{Qt::LeftButton, "0001 0002 A0001 "},
                          {Qt::MiddleButton, "0001 0002 A0001 "},
                          {Qt::RightButton, "   "}};
    for (const Case& c : cases) {
        Form1& f = withDrawing({"S1", "S3", "*D"});
        click(f, "Command21");
        QTest::mousePress(view(f)->viewport(), c.button, {}, rowPlace(view(f), 1));
        QTest::mouseRelease(view(f)->viewport(), c.button, {}, rowPlace(view(f), 1));
        f.findChild<QMenu*>("m_sheets")->close();
        std::string keys;
        for (int r = 0; r < 3; ++r)
            keys += view(f)->model()->index(r, 2).data().toString().toStdString() + " ";
        EXPECT_EQ(keys, c.keys) << c.button;
        restart();
    }
}

TEST_F(SheetTabTest, ClickShowsTheNewNameAndEnterSetsIt) {
    Form1& f = withDrawing({"S1", "S2"});
    click(f, "Command21");
    clickRow(view(f), 1);
    QLineEdit* text5 = f.findChild<QLineEdit*>("Text5");
    text5->setText("  2.A  B ");
    QTest::keyClick(text5, Qt::Key_Return);
    EXPECT_EQ(rows(f), "+S1 +S2=2.A  B ");
    clickRow(view(f), 0);
    EXPECT_EQ(text5->text(), "");
    text5->setText("x");
    click(f, "Command28");
    clickRow(view(f), 1);
    EXPECT_EQ(text5->text(), "2.A  B");
    EXPECT_EQ(rows(f), "+S1=x +S2=2.A  B ");
}

TEST_F(SheetTabTest, PopupMenuAddsAndDeletesRows) {
    Form1& f = withDrawing({"S1", "S2"});
    QTest::mousePress(view(f)->viewport(), Qt::RightButton, {}, emptyPlace(view(f)));
    QMenu* menu = f.findChild<QMenu*>("m_sheets");
    EXPECT_TRUE(menu->isVisible());
    menu->close();
    QAction* remove = f.findChild<QAction*>("m_Sheet_smaz");
    remove->trigger(); // an empty list: nothing
    f.findChild<QAction*>("m_Sheet_pridej")->trigger();
    EXPECT_EQ(rows(f), "+Nový ");
    click(f, "Command21");
    clickRow(view(f), 0);
    remove->trigger();
    EXPECT_EQ(rows(f), "+S2 ");
}

// A start the names cannot hold ("inf", or past 2^53 where two rows would share a name) is
// refused in the common error form and the new names stay.
TEST_F(SheetTabTest, NumberingRefusesNumbersItCannotWrite) {
    Form1& f = withDrawing({"S1", "S2"});
    click(f, "Command21");
    for (const char* start : {"1e400", "9007199254740992"}) {
        QLineEdit* text6 = f.findChild<QLineEdit*>("Text6");
        text6->selectAll();
        QTest::keyClicks(text6, start);
        click(f, "Command20");
        EXPECT_EQ(rows(f), "+S1 +S2 ") << start;
        EXPECT_EQ(statusText(f).left(20), "6 Cislovat Sheet od:") << start;
    }
}

TEST_F(SheetTabTest, NamingNumberingAndCountingOnTheTab) {
    decimalSeparator = ",";
    Form1& f = withDrawing({"S1", "S2", "S3"});
    click(f, "Command21");
    f.findChild<QLineEdit*>("Text6")->setText("5");
    click(f, "Command20");
    EXPECT_EQ(rows(f), "+S1=5 +S2=6 +S3=7 ");
    EXPECT_EQ(statusText(f), "Ocislovano: 7");
    f.findChild<QLineEdit*>("Text6")->setText("2.5");
    click(f, "Command20");
    EXPECT_EQ(rows(f), "+S1=2,5 +S2=3,5 +S3=4,5 ");
    click(f, "Command22");
    EXPECT_EQ(rows(f), "+S1=2.A +S2=3.C +S3 ");
    EXPECT_EQ(statusText(f), "Pojmenovano: 3");
    QTest::mouseClick(f.findChild<QCheckBox*>("Check1"), Qt::LeftButton);
    click(f, "Command22");
    EXPECT_EQ(rows(f), "+S1=1.Sestava +S2=2.A +S3=3.C ");
    click(f, "Command33"); // 2 parts + the assembly - 3 checked rows
    EXPECT_EQ(f.findChild<QLineEdit*>("Text7")->text(), "0");
    EXPECT_EQ(statusText(f), "Schazi:   listu 2 + sestava  - catie 3");
    f.findChild<QLineEdit*>("Text7")->setText("2");
    click(f, "Command32");
    EXPECT_EQ(rows(f), "+S1=1.Sestava +S2=2.A +S3=3.C +Nový +Nový ");
}

TEST_F(SheetTabTest, RenameCreateAndReorderInCatia) {
    Form1& f = withDrawing({"S1", "S2", "S3"});
    click(f, "Command21");
    f.findChild<QAction*>("m_Sheet_pridej")->trigger();
    clickRow(view(f), 3);
    f.findChild<QLineEdit*>("Text5")->setText("4.D");
    click(f, "Command28");
    click(f, "Command34"); // "Nový" is no sheet yet: the order stays
    EXPECT_EQ(statusText(f), "-2147024809 Item: list \"Nový\" ve vykresu neni");
    click(f, "Command23");
    EXPECT_EQ(statusText(f), "Prejmenovano: 1");
    click(f, "Command21");
    dragRow(view(f), 3, 0);
    click(f, "Command34");
    EXPECT_THAT(drawing(), ElementsAre("4.D", "S1", "S2", "S3"));
    EXPECT_EQ(rows(f), "+4.D +S1 +S2 +S3 ");
    EXPECT_EQ(statusText(f), "Sheets nacteny: 4");
}

TEST_F(SheetTabTest, LowerStripSheetButtons) {
    Form1& f = withDrawing({"S1", "S2"});
    dialogs.queueAnswer("3-4");
    click(f, "Command24");
    EXPECT_THAT(drawing(), ElementsAre("3", "4"));
    dialogs.queueAnswer("no");
    click(f, "Command25");
    EXPECT_THAT(drawing(), ElementsAre("1.A", "3.C"));
    click(f, "Command29");
    EXPECT_THAT(drawing(), ElementsAre("3.C", "1.A"));
    EXPECT_EQ(f.windowTitle(), "False");
    click(f, "Command31");
    EXPECT_EQ(drawing().size(), 3u);
    click(f, "Command21");
    ASSERT_EQ(list(f).rows.size(), 3u);
    click(f, "Command35"); // replaces the loaded rows
    EXPECT_EQ(list(f).rows.size(), 10u);
    EXPECT_EQ(rows(f).substr(0, 8), "-test 1 ");
    EXPECT_EQ(list(f).rows[9].catiaName, "test 10");
}

TEST_F(SheetTabTest, BatchActionsOnTheSheetList) {
    Form1& f = withDrawing({"S1", "S3", "*D"});
    QString out;
    const QString error = runBatch(f, dialogs,
                                   "click Command21\n"
                                   "tick ListView3 1 off\n"
                                   "select ListView3 2\n"
                                   "press ListView3 right\n"
                                   "click m_Sheet_pridej\n"
                                   "drag ListView3 2 1\n"
                                   "click ListView3 1\n"
                                   "text Text5 n\n"
                                   "key Text5 enter\n"
                                   "dump ListView3\n",
                                   &out);
    EXPECT_EQ(error, "");
    EXPECT_EQ(out.toStdString(), "== ListView3\n"
                                 "1\tS3\tn\t\n"
                                 "0\tS1\t\t\n"
                                 "1\tNový\t\t\n"
                                 "0\tD\t\tA0001\n");
}

} // namespace
} // namespace polozkar::ui::test
