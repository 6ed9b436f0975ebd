#include "support/batch_lines.h"
#include "support/form_fixture.h"
#include "support/view_input.h"
#include "support/window_reading.h"
#include "ui/grid_view.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace polozkar::ui::test {
namespace {

class GridSelectionTest : public FormFixture {
protected:
    // One row per letter.
    Form1& withRows(const std::string& letters) {
        std::vector<std::string> names;
        for (char c : letters)
            names.emplace_back(1, c);
        return FormFixture::withRows(names);
    }
    static QAbstractItemView* grid(Form1& f) { return f.findChild<GridView*>("ListView1"); }
    QString batch(Form1& f, const QString& line) { return runBatch(f, dialogs, line); }
    using Rows = std::vector<int>;
};

TEST_F(GridSelectionTest, BatchSelectClicksEachRowOnceAndMakesTheFirstCurrent) {
    Form1& f = withRows("ABCDEF");
    EXPECT_EQ(batch(f, "select ListView1 5,2,3,3,1"), "");
    EXPECT_EQ(selectedRows(grid(f)), (Rows{0, 1, 2, 4}));
    EXPECT_EQ(currentRow(grid(f)), 4);
    EXPECT_EQ(batch(f, "select ListView1 none"), "");
    EXPECT_EQ(selectedRows(grid(f)), Rows{});
    EXPECT_TRUE(batch(f, "select ListView1 7").contains("out of range"));
}

// A drag with the pointer over every row between press and release, as a hand moves it.
void dragThrough(QAbstractItemView* view, int from, int to) {
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, rowPlace(view, from));
    const int step = to > from ? 1 : -1;
    for (int row = from + step; row != to + step; row += step)
        QTest::mouseMove(view->viewport(), rowPlace(view, row));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, rowPlace(view, to));
}

// After a row drag the moved row alone is selected and current, whatever was selected before
// and whatever rows the drag passed; the next combo value goes into it alone.
TEST_F(GridSelectionTest, ARowDragLeavesTheMovedRowAloneSelected) {
    struct Case {
        const char* what;
        Rows selected; // before the drag, the first one current
        int from, to;  // to -1: the empty area under the rows
        const char* order;
        Rows after;
    };
    const Case cases[] = {
        {"one row two down", {1}, 1, 3, "ACDBE", {3}},
        {"one row up", {3}, 3, 0, "DABCE", {0}},
        {"one of several", {1, 3, 4}, 1, 3, "ACDBE", {3}},
        {"an unselected row", {0}, 4, 2, "ABECD", {2}},
        {"released where it was pressed", {1}, 1, 1, "ABCDE", {1}},
        {"released off the rows", {1}, 1, -1, "ABCDE", {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        Form1& f = withRows("ABCDE");
        selectRows(grid(f), c.selected);
        if (c.from == c.to || c.to < 0) {
            // Over rows 2 and 3 and back to where it started, or off the rows.
            QAbstractItemView* view = grid(f);
            QTest::mousePress(view->viewport(), Qt::LeftButton, {}, rowPlace(view, c.from));
            QTest::mouseMove(view->viewport(), rowPlace(view, 2));
            QTest::mouseMove(view->viewport(), rowPlace(view, 3));
            QTest::mouseMove(view->viewport(), rowOrEmpty(view, c.to));
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, rowOrEmpty(view, c.to));
        } else {
            dragThrough(grid(f), c.from, c.to);
        }
        ASSERT_EQ(gridNames(f), c.order);
        EXPECT_EQ(selectedRows(grid(f)), c.after);
        EXPECT_EQ(currentRow(grid(f)), c.after.front());
        f.findChild<QComboBox*>("Combo2")->setEditText("M6");
        QTest::mouseClick(f.findChild<QPushButton*>("Command13"), Qt::LeftButton);
        std::string sizes;
        for (const PartsRow& r : partsList(f).rows())
            sizes += "[" + r.cells[ColSize] + "]";
        std::string wanted;
        for (int r = 0; r < 5; ++r)
            wanted += r == c.after.front() ? "[M6]" : "[]";
        EXPECT_EQ(sizes, wanted);
    }
}

// However many rows take the value, the view hears of it once, for the block they lie in.
TEST_F(GridSelectionTest, ComboValueIsOneNotificationForTheSelectedBlock) {
    Form1& f = withRows("ABCDEF");
    selectRows(grid(f), {1, 2, 4});
    QSignalSpy changed(&partsList(f), &PartsListModel::dataChanged);
    f.findChild<QComboBox*>("Combo2")->setEditText("M6");
    f.findChild<QPushButton*>("Command13")->click();
    ASSERT_EQ(changed.count(), 1);
    const auto topLeft = changed[0][0].value<QModelIndex>();
    const auto bottomRight = changed[0][1].value<QModelIndex>();
    EXPECT_EQ(std::pair(topLeft.row(), topLeft.column()), std::pair(1, int(ColSize)));
    EXPECT_EQ(std::pair(bottomRight.row(), bottomRight.column()), std::pair(4, int(ColSize)));
}

// The toggled cell's own notification, then one for the spread and the sheet numbers.
TEST_F(GridSelectionTest, TickSpreadIsOneNotification) {
    Form1& f = withRows("ABCDEF");
    selectRows(grid(f), {0, 2, 3, 5});
    QSignalSpy changed(&partsList(f), &PartsListModel::dataChanged);
    tickRow(grid(f), 1);
    EXPECT_EQ(changed.count(), 2);
    std::string sheets;
    for (const PartsRow& r : partsList(f).rows())
        sheets += "[" + r.cells[ColSheet] + "]";
    EXPECT_EQ(sheets, "[2][3][4][5][][6]");
}

} // namespace
} // namespace polozkar::ui::test
