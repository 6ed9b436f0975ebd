#include "storage/table_file.h"
#include "support/batch_lines.h"
#include "support/form_fixture.h"
#include "support/grid_menu.h"
#include "support/view_input.h"
#include "support/window_reading.h"
#include "ui/grid_view.h"
#include "ui/parts_list_model.h"
#include "ui/qt_paths.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <functional>

namespace polozkar::ui::test {
namespace {

PartsList lettered(const std::string& names) {
    PartsList rows;
    for (char c : names) {
        PartsRow r;
        r.cells = {std::string(1, c),
                   formatPosition(static_cast<long long>(rows.size()) + 1),
                   "1",
                   "",
                   "S235",
                   "",
                   ""};
        rows.push_back(r);
    }
    return rows;
}

class GridUndoTest : public FormFixture {
protected:
    // A new run whose grid holds the rows A to E, shown.
    Form1& fresh() {
        restart();
        Form1& f = shown();
        partsList(f).replaceRows(lettered("ABCDE"));
        return f;
    }
    static GridView* grid(Form1& f) { return f.findChild<GridView*>("ListView1"); }
    static void key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(w, key, modifiers);
    }
    // The name typed into the editor F2 opens, ended with Enter.
    static void renameWithF2(Form1& f, const char* name) {
        key(grid(f), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(
            grid(f)->indexWidget(grid(f)->currentIndex().siblingAtColumn(0)));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, name);
        key(editor, Qt::Key_Return);
        QApplication::processEvents(); // the delegate commits the text queued
    }
    void writeTable(const QString& file, const PartsList& rows) {
        writeRowsFile(toPath(file), rows);
    }
};

// Every kind of edit of the grid is one step: Ctrl+Z gives back the grid as it was before it,
// Ctrl+Y and Ctrl+Shift+Z the grid after it.
TEST_F(GridUndoTest, EveryEditIsOneStepTakenBackAndDoneAgain) {
    const struct {
        const char* what;
        std::function<void(Form1&)> edit;
    } cases[] = {
        {"combo value applied",
         [](Form1& f) {
             selectRows(grid(f), {1, 3});
             auto* combo = f.findChild<QComboBox*>("Combo2");
             combo->setEditText("M6");
             key(combo->lineEdit(), Qt::Key_Return);
         }},
        {"tick spread to the selection",
         [](Form1& f) {
             selectRows(grid(f), {0, 4});
             tickRow(grid(f), 2);
         }},
        {"name edited in place",
         [](Form1& f) {
             clickRow(grid(f), 1);
             renameWithF2(f, "Hridel");
         }},
        {"drag", [](Form1& f) { dragRow(grid(f), 0, 3); }},
        {"row added", [](Form1& f) { chooseFromGridMenu(f, "m_Pridat"); }},
        {"row deleted by Smazat", [](Form1& f) { chooseFromGridMenu(f, "m_Smazat"); }},
        {"rows deleted by Delete",
         [](Form1& f) {
             selectRows(grid(f), {3, 1});
             key(grid(f), Qt::Key_Delete);
         }},
        {"table file opened by Ctrl+O",
         [this](Form1& f) {
             writeTable(path("t.tab"), lettered("XY"));
             dialogs.queueAnswer(path("t.tab"));
             key(grid(f), Qt::Key_O, Qt::ControlModifier);
         }},
        {"list.txt loaded",
         [this](Form1& f) {
             writeTable(path("list.txt"), lettered("PQRSTUV"));
             QTest::mousePress(f.findChild<QPushButton*>("Command27"), Qt::RightButton);
         }},
        {"parts list built anew",
         [this](Form1& f) {
             EXPECT_EQ(runBatch(f, dialogs, "click Command5\nclick Command4"), QString());
         }},
        {"generator",
         [this](Form1& f) { EXPECT_EQ(runBatch(f, dialogs, "click Command1"), QString()); }},
        {"generator with the sort",
         [this](Form1& f) { EXPECT_EQ(runBatch(f, dialogs, "click Command2"), QString()); }},
    };
    for (const auto& c : cases) {
        Form1& f = fresh();
        QUndoStack& history = partsList(f).history();
        const PartsList before = partsList(f).rows();
        const int steps = history.index();
        c.edit(f);
        const PartsList after = partsList(f).rows();
        ASSERT_NE(after, before) << c.what;
        EXPECT_EQ(history.index(), steps + 1) << c.what;

        key(grid(f), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(partsList(f).rows(), before) << c.what;
        key(grid(f), Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(partsList(f).rows(), after) << c.what;
        key(grid(f), Qt::Key_Z, Qt::ControlModifier);
        key(grid(f), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(partsList(f).rows(), after) << c.what;
    }
}

// Undo reaches the grid from the page's buttons too; a text field keeps its own; the row count
// follows a step that changed it.
TEST_F(GridUndoTest, KeysReachTheGridFromThePageButNotFromATextField) {
    Form1& f = fresh();
    chooseFromGridMenu(f, "m_Pridat");
    EXPECT_EQ(rowCountText(f), "Pozic: 6");
    auto* combo = f.findChild<QComboBox*>("Combo1");
    combo->lineEdit()->setFocus();
    QTest::keyClicks(combo->lineEdit(), "abc");
    key(combo->lineEdit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(partsList(f).rowCount(), 6);
    EXPECT_EQ(combo->currentText(), "");

    key(f.findChild<QPushButton*>("Command12"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(gridNames(f), "ABCDE");
    EXPECT_EQ(rowCountText(f), "Pozic: 5");
    key(f.findChild<QPushButton*>("Command12"), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(gridNames(f), "ABCDENovy");
    EXPECT_EQ(rowCountText(f), "Pozic: 6");
}

// What the shutdown saves is the grid as the undo left it.
TEST_F(GridUndoTest, ShutdownSavesTheGridAsUndoLeftIt) {
    Form1& f = fresh();
    clickRow(grid(f), 0);
    renameWithF2(f, "Hridel");
    key(grid(f), Qt::Key_Z, Qt::ControlModifier);
    restart();
    PartsList saved;
    readRowsFile(toPath(path("list.txt")), saved);
    EXPECT_EQ(saved, lettered("ABCDE"));
    // The list a run starts with is not a step of its own.
    key(grid(shown()), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(partsList(form()).rows(), lettered("ABCDE"));
}

TEST_F(GridUndoTest, DeleteF2AndCtrlAActOnTheRows) {
    Form1& f = fresh();
    key(grid(f), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selectedRows(grid(f)), (std::vector<int>{0, 1, 2, 3, 4}));

    selectRows(grid(f), {4, 0, 2});
    key(grid(f), Qt::Key_Delete);
    EXPECT_EQ(gridNames(f), "BD");
    EXPECT_EQ(partsList(f).rows()[1].cells[ColPosition], "0002");
    EXPECT_EQ(rowCountText(f), "Pozic: 2");
    // With no row selected the current row goes, as "Smazat" takes it.
    clickRow(grid(f), 1);
    clickRow(grid(f), 1, Qt::ControlModifier);
    ASSERT_TRUE(selectedRows(grid(f)).empty());
    key(grid(f), Qt::Key_Delete);
    EXPECT_EQ(gridNames(f), "B");

    // F2 edits the name whichever column was clicked.
    QTest::mouseClick(grid(f)->viewport(), Qt::LeftButton, {}, rowPlace(grid(f), 0, 4));
    renameWithF2(f, "Hridel");
    EXPECT_EQ(gridNames(f), "Hridel");
}

TEST_F(GridUndoTest, CtrlSSavesTheTableAsThePictureButtonDoes) {
    Form1& f = fresh();
    dialogs.queueAnswer(path("t.tab"));
    key(grid(f), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(statusText(f), "Ulozeni ok " + QDir::toNativeSeparators(path("t.tab")));
    EXPECT_TRUE(dialogs.lastFileRequest().save);
    PartsList saved;
    readRowsFile(toPath(path("t.tab")), saved);
    EXPECT_EQ(saved, lettered("ABCDE"));
}

} // namespace
} // namespace polozkar::ui::test
