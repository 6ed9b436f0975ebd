#include "support/batch_lines.h"
#include "support/form_fixture.h"
#include "support/view_input.h"
#include "support/window_reading.h"
#include "ui/grid_view.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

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

TEST_F(GridSelectionTest, DraggedRowsKeepTheirSelectionAndFocus) {
    Form1& f = withRows("ABCDE");
    selectRows(grid(f), {1, 3, 4}); // B (current), D, E
    dragRow(grid(f), 1, 3);         // the press on a selected row keeps the selection
    ASSERT_EQ(gridNames(f), "ACDBE");
    EXPECT_EQ(selectedRows(grid(f)), (Rows{2, 3, 4}));
    EXPECT_EQ(currentRow(grid(f)), 3);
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
