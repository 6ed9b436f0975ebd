#include "support/batch_lines.h"
#include "support/form_fixture.h"
#include "support/view_input.h"
#include "support/window_reading.h"
#include "ui/grid_view.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

namespace polozkar::ui::test {
namespace {

class BatchRunnerTest : public FormFixture {
protected:
    // The sample tree and its four rows in the grid: Part 77, Part 46, Part 12, Part 87.
    Form1& withSampleRows() {
        Form1& f = form();
        f.findChild<QPushButton*>("Command5")->click();
        f.findChild<QPushButton*>("Command4")->click();
        return f;
    }
    static QAbstractItemView* grid(Form1& f) { return f.findChild<GridView*>("ListView1"); }
    static std::string order(Form1& f) {
        std::string out;
        for (const PartsRow& r : partsList(f).rows())
            out += r.cells[ColName].substr(5) + " ";
        return out;
    }
};

// Each action reaches the widgets as the user's mouse and keys would.
TEST_F(BatchRunnerTest, ActionsWorkThroughTheWidgets) {
    struct Case {
        const char* script;
        std::function<bool(Form1&)> holds;
    };
    const Case cases[] = {
        {"click Editace tabulky",
         [](Form1& f) { return f.findChild<QTabWidget*>("SSTab1")->currentIndex() == 1; }},
        {"click Command18\nclick SSTab1", // the tab control restores a collapsed window
         [](Form1& f) { return f.findChild<QPushButton*>("Command18")->text() == "min"; }},
        {"click ListView1 2", // the click shows the row in the combo boxes
         [](Form1& f) {
             return currentRow(grid(f)) == 1 && selectedRows(grid(f)) == std::vector<int>{1} &&
                    f.findChild<QComboBox*>("Combo4")->currentText() == "9";
         }},
        {"drag ListView1 1 3", [](Form1& f) { return order(f) == "46 12 77 87 "; }},
        {"drag ListView1 2 0", [](Form1& f) { return order(f) == "77 46 12 87 "; }},
        {"drag ListView1 0 2", [](Form1& f) { return order(f) == "77 46 12 87 "; }},
        {"tick ListView1 2 on\ntick ListView1 2 on", // already ticked: no second click
         [](Form1& f) { return partsList(f).rows()[1].checked; }},
        {"tick TreeView1 6 off", // Product2.2 and everything below it
         [](Form1& f) {
             int unticked = 0;
             for (const Node& n : treeModel(f).tree().nodes())
                 unticked += n.ticked ? 0 : 1;
             return unticked == 24;
         }},
        {"select ListView1 3\npress ListView1 right\nclick Command1", // the menu does not
                                                                      // swallow later clicks
         [](Form1& f) {
             QApplication::activePopupWidget()->close();
             return partsList(f).rowCount() == 10;
         }},
        {"select ListView1 2\nclick m_Smazat", [](Form1& f) { return order(f) == "77 12 87 "; }},
        {"select ListView1 2\nclick m_Smazat\nkey ListView1 ctrl+z",
         [](Form1& f) { return order(f) == "77 46 12 87 "; }},
        {"drag ListView1 1 3\nkey ListView1 ctrl+z\nkey ListView1 ctrl+y",
         [](Form1& f) { return order(f) == "46 12 77 87 "; }},
        {"drag ListView1 1 3\nkey ListView1 ctrl+z\nkey Command12 ctrl+shift+z",
         [](Form1& f) { return order(f) == "46 12 77 87 "; }},
        {"select ListView1 4,2\nkey ListView1 delete",
         [](Form1& f) { return order(f) == "77 12 "; }},
        {"key ListView1 ctrl+a",
         [](Form1& f) {
             return selectedRows(grid(f)) == std::vector<int>{0, 1, 2, 3};
         }},
        {"key Combo1 ctrl+z", // the text field's own undo: the grid keeps its rows
         [](Form1& f) { return partsList(f).rowCount() == 4; }},
    };
    for (const Case& c : cases) {
        restart();
        Form1& f = withSampleRows();
        EXPECT_EQ(runBatch(f, dialogs, c.script), "") << c.script;
        EXPECT_TRUE(c.holds(f)) << c.script;
    }
}

TEST_F(BatchRunnerTest, DumpsReadTheWidgets) {
    Form1& f = withSampleRows();
    f.statusPanels().stat("ok");
    QString out;
    ASSERT_EQ(runBatch(f, dialogs, "dump status\ndump ListView2\ndump Combo1", &out), "");
    EXPECT_EQ(out.toStdString(), "== status\npanel1: ok\npanel2: Pozic: 4\n"
                                 "== ListView2\nPart 77\t1\nPart 46\t9\nPart 12\t9\nPart 87\t8\n"
                                 "== Combo1\nCombo1: \n");
}

// A row of a grid is one line of the dump whatever its cells hold: CR, LF, TAB and the
// backslash are written as in the dump of a text field.
TEST_F(BatchRunnerTest, GridDumpsEscapeLineBreaksInCells) {
    Form1& f = form();
    PartsRow row;
    row.cells[ColName] = "Ocel\r\n11 523";
    row.cells[ColPosition] = "0001";
    row.cells[ColMaterial] = "a\tb\\c";
    partsList(f).replaceRows({row});
    QString out;
    ASSERT_EQ(runBatch(f, dialogs, "dump ListView1", &out), "");
    EXPECT_EQ(out.toStdString(), "== ListView1\n0\tOcel\\r\\n11 523\t0001\t\t\ta\\tb\\\\c\t\t\n");
}

} // namespace
} // namespace polozkar::ui::test
