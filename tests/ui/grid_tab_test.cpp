/*
 * Works the parts grid the way a user does, by dragging, ticking, typing in the combo boxes and
 * running menu entries, and reads the outcome from the model behind it. Most tests fill the grid
 * with withRows, act on ListView1 through the input helpers with 0-based rows, and then compare a
 * whole column, so a change in a wrong row shows up too. Two rules run through the cases:
 * positions always follow the order of the rows, and ticking numbers the sheets anew.
 */
#include "support/form_fixture.h"
#include "support/view_input.h"
#include "support/window_reading.h"
#include "ui/grid_view.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace polozkar::ui::test {
namespace {

class GridTabTest : public FormFixture {
protected:
    static QAbstractItemView* grid(Form1& f) { return f.findChild<GridView*>("ListView1"); }
    // Joins the cells from top to bottom, each in brackets, so that empty cells stay visible: 2,
    // empty, 3 gives "[2][][3]".
    static std::string column(Form1& f, Column c) {
        std::string out;
        for (const PartsRow& r : partsList(f).rows())
            out += "[" + r.cells[c] + "]";
        return out;
    }
    // Runs the action directly, without opening the menu it belongs to.
    void clickAction(Form1& f, const char* name) { f.findChild<QAction*>(name)->trigger(); }
};

TEST_F(GridTabTest, DraggingMovesRowsAndRenumbers) {
    struct Case {
        int from, to; // 1-based rows, 0 = empty area below the rows
        const char* expected;
    };
    // The dragged row ends at the target's place in both directions: 2 to 4 takes B behind D
    // (ACDBE), 4 to 2 puts D before B (ADBCE). Dropping a row on itself, or starting or ending in
    // the empty area, changes nothing.
    const Case cases[] = {{2, 4, "ACDBE"}, {4, 2, "ADBCE"}, {1, 2, "BACDE"},
                          {3, 3, "ABCDE"}, {3, 0, "ABCDE"}, {0, 3, "ABCDE"}};
    for (const Case& c : cases) {
        Form1& f = withRows({"A", "B", "C", "D", "E"});
        // Turns the 1-based numbers into 0-based rows; 0 becomes -1, which stands for the empty
        // area.
        dragRow(grid(f), c.from - 1, c.to - 1);
        EXPECT_EQ(gridNames(f), c.expected) << c.from << "->" << c.to;
        // The position belongs to the place and not to the part: after 2 to 4, B has 0004 and C
        // has 0002.
        EXPECT_EQ(column(f, ColPosition), "[0001][0002][0003][0004][0005]");
    }
}

TEST_F(GridTabTest, CheckingARowSpreadsToTheSelectionAndRenumbersSheets) {
    Form1& f = withRows({"A", "B", "C", "D", "E"});
    tickRow(grid(f), 1);
    tickRow(grid(f), 3);
    selectRows(grid(f), {0});
    tickRow(grid(f), 2); // the selection keeps row 0: it takes the tick too
    // A, B, C and D are ticked now and get 2 to 5 from top to bottom; E is not ticked and stays
    // empty.
    EXPECT_EQ(column(f, ColSheet), "[2][3][4][5][]");
}

TEST_F(GridTabTest, ComboValueGoesToSelectedRowsAndGrowsThePickList) {
    Form1& f = withRows({"A", "B", "C", "D", "E"});
    selectRows(grid(f), {1, 4});
    QComboBox* kusu = f.findChild<QComboBox*>("Combo4");
    kusu->setEditText("3");
    QTest::keyClick(kusu->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(column(f, ColCount), "[][3][][][3]");
    f.findChild<QPushButton*>("Command15")->click(); // the apply button does the same
    // The value was applied twice, by Enter and by the button, yet it is listed once.
    EXPECT_EQ(comboItems(f, "Combo4"), std::vector<std::string>{"3"});
    kusu->setEditText("Steel");
    f.findChild<QPushButton*>("Command15")->click();
    kusu->setEditText("steel");
    f.findChild<QPushButton*>("Command15")->click();
    // Entries are told apart by case, so "Steel" and "steel" both stay in the list.
    EXPECT_EQ(comboItems(f, "Combo4"), (std::vector<std::string>{"3", "Steel", "steel"}));
}

TEST_F(GridTabTest, TypedComboTextIsNotCompletedFromThePickList) {
    struct Case {
        const char *combo, *apply;
        Column column;
        const char *item, *typed;
    };
    // Each typed text is the beginning of the item already in the list. With completion switched
    // on, "M6" would become "M6x20" and the wrong value would reach the cell.
    const Case cases[] = {{"Combo1", "Command12", ColMaterial, "M6x20", "M6"},
                          {"Combo2", "Command13", ColSize, "40x40", "40"},
                          {"Combo3", "Command14", ColNote, "pozn", "po"},
                          {"Combo4", "Command15", ColCount, "10", "1"}};
    Form1& f = form();
    // The combo boxes need real keyboard focus here, so their tab must be the current one and the
    // window shown and active before any key is sent.
    f.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    for (const Case& c : cases) {
        withRows({"A"});
        auto* box = f.findChild<QComboBox*>(c.combo);
        box->setEditText(c.item);
        f.findChild<QPushButton*>(c.apply)->click(); // the item goes into the pick list
        // Selected only after the item went into the pick list, so that the Enter below has a row
        // to write to.
        selectRows(grid(f), {0});
        box->clearEditText();
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton); // the user's focus
        QTest::keyClicks(box->lineEdit(), c.typed);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(partsList(f).rows()[0].cells[c.column], c.typed) << c.combo;
        EXPECT_EQ(box->currentText().toStdString(), c.typed) << c.combo;
        // The item and the typed text are two entries, so the typed one was added as it stands.
        EXPECT_EQ(box->count(), 2) << c.combo;
    }
}

TEST_F(GridTabTest, OneEnterAppliesTheComboValueOnce) {
    // The key reaches the combo box itself (its focus) or its text field (a script); either
    // way the value is applied once and as typed, also beside an item differing in case only.
    Form1& f = withRows({"A", "B"});
    QComboBox* material = f.findChild<QComboBox*>("Combo1");
    material->setEditText("Steel");
    f.findChild<QPushButton*>("Command12")->click();
    const std::pair<const char*, QWidget*> targets[] = {{"combo box", material},
                                                        {"text field", material->lineEdit()}};
    for (auto [name, target] : targets) {
        // Empties the cell before each pass, so the second target cannot pass on the value that
        // the first one wrote.
        partsList(f).editCells([](PartsList& rows) { rows[1].cells[ColMaterial].clear(); });
        selectRows(grid(f), {1});
        material->setEditText("steel");
        // Created after the cell was cleared and the text set, so it counts just the notifications
        // caused by Enter.
        QSignalSpy applies(&partsList(f), &QAbstractItemModel::dataChanged);
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_EQ(column(f, ColMaterial), "[][steel]") << name;
        EXPECT_EQ(applies.count(), 1) << name;
    }
    // The first pass adds "steel"; the second finds it there and adds nothing.
    EXPECT_EQ(comboItems(f, "Combo1"), (std::vector<std::string>{"Steel", "steel"}));
}

TEST_F(GridTabTest, ClickShowsTheCurrentRowInTheCombos) {
    Form1& f = withRows({"A", "B"});
    // Four different values, so that a combo box filled from the wrong column would be noticed.
    partsList(f).editCells([](PartsList& rows) {
        rows[1].cells[ColMaterial] = "S235";
        rows[1].cells[ColSize] = "40x40";
        rows[1].cells[ColNote] = "pozn";
        rows[1].cells[ColCount] = "7";
    });
    clickRow(grid(f), 1);
    EXPECT_EQ(f.findChild<QComboBox*>("Combo1")->currentText(), "S235");
    EXPECT_EQ(f.findChild<QComboBox*>("Combo2")->currentText(), "40x40");
    EXPECT_EQ(f.findChild<QComboBox*>("Combo3")->currentText(), "pozn");
    EXPECT_EQ(f.findChild<QComboBox*>("Combo4")->currentText(), "7");
}

TEST_F(GridTabTest, AddAndDeleteRows) {
    Form1& f = form();
    // Makes sure the grid is empty, whatever the start put into it.
    partsList(f).replaceRows({});
    clickAction(f, "m_Smazat"); // empty grid: nothing
    clickAction(f, "m_Pridat");
    EXPECT_EQ(column(f, ColName), "[Novy]");
    EXPECT_EQ(column(f, ColPosition), "[0001]");
    EXPECT_EQ(column(f, ColCount), "[1]");
    EXPECT_EQ(rowCountText(f), "Pozic: 1");

    Form1& g = withRows({"A", "B", "C", "D", "E"});
    // Gives D a sheet number. When C is deleted, the number moves up with D to the third row,
    // while the positions are counted anew: D goes from 0004 to 0003.
    partsList(g).editCells([](PartsList& rows) { rows[3].cells[ColSheet] = "2"; });
    selectRows(grid(g), {2});
    clickAction(g, "m_Smazat");
    EXPECT_EQ(gridNames(g), "ABDE");
    EXPECT_EQ(column(g, ColPosition), "[0001][0002][0003][0004]");
    EXPECT_EQ(column(g, ColSheet), "[][][2][]");
    EXPECT_EQ(rowCountText(g), "Pozic: 4");
}

TEST_F(GridTabTest, ExportEntriesRunTheirButtons) {
    Form1& f = form();
    const std::pair<const char*, const char*> wiring[] = {{"m_poslat_jako_tabulku", "Command7"},
                                                          {"m_vlozit_do_tabulky", "Command16"},
                                                          {"m_Poslat_jako_text", "Command6"}};
    for (auto [action, button] : wiring) {
        // Watches the button and not its effect: the menu entry must cause exactly one click.
        QSignalSpy spy(f.findChild<QPushButton*>(button), &QPushButton::clicked);
        clickAction(f, action);
        EXPECT_EQ(spy.count(), 1) << action;
    }
}

TEST_F(GridTabTest, EmptyNameIsRefusedInPlace) {
    Form1& f = withRows({"A"});
    PartsListModel& model = partsList(f);
    // A false result from setData tells the view that the edit was refused; the next line shows
    // that a name with text is accepted in the same cell.
    EXPECT_FALSE(model.setData(model.index(0, 0), QString(), Qt::EditRole));
    EXPECT_TRUE(model.setData(model.index(0, 0), "B", Qt::EditRole));
    EXPECT_EQ(gridNames(f), "B");
}

} // namespace
} // namespace polozkar::ui::test
