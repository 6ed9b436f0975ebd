#include "support/form_fixture.h"
#include "ui/parts_list_model.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

namespace polozkar::ui::test {
namespace {

class GridSelectionTest : public FormFixture {
protected:
    Form1& withRows(const std::string& names) {
        Form1& f = form();
        PartsList rows;
        for (std::size_t i = 0; i < names.size(); ++i) {
            PartsRow r;
            r.cells[ColName] = std::string(1, names[i]);
            r.cells[ColPosition] = formatPosition(static_cast<long long>(i) + 1);
            rows.push_back(r);
        }
        f.partsList().replaceRows(rows);
        return f;
    }
    static std::string names(Form1& f) {
        std::string out;
        for (const PartsRow& r : f.partsList().rows())
            out += r.cells[ColName];
        return out;
    }
    using Rows = std::vector<std::size_t>;
};

TEST_F(GridSelectionTest, SelectingRowsTakesEachGridRowOnceAndMakesTheFirstCurrent) {
    Form1& f = withRows("ABCDEF");
    f.selectGridRows({4, 1, 2, 2, 9, -1, 0});
    EXPECT_EQ(f.selectedGridRows(), (Rows{0, 1, 2, 4}));
    EXPECT_EQ(f.currentGridRow(), 4);
    f.selectGridRows({});
    EXPECT_EQ(f.selectedGridRows(), Rows{});
}

TEST_F(GridSelectionTest, DraggedRowsKeepTheirSelectionAndFocus) {
    Form1& f = withRows("ABCDE");
    f.selectGridRows({1, 3, 4}); // B (current), D, E
    f.gridLeftPress(1);
    f.gridLeftRelease(3);
    ASSERT_EQ(names(f), "ACDBE");
    EXPECT_EQ(f.selectedGridRows(), (Rows{2, 3, 4}));
    EXPECT_EQ(f.currentGridRow(), 3);
}

// However many rows take the value, the view hears of it once, for the block they lie in.
TEST_F(GridSelectionTest, ComboValueIsOneNotificationForTheSelectedBlock) {
    Form1& f = withRows("ABCDEF");
    f.selectGridRows({1, 2, 4});
    QSignalSpy changed(&f.partsList(), &PartsListModel::dataChanged);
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
    f.selectGridRows({0, 2, 3, 5});
    QSignalSpy changed(&f.partsList(), &PartsListModel::dataChanged);
    f.partsList().setData(f.partsList().index(1, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(changed.count(), 2);
    std::string sheets;
    for (const PartsRow& r : f.partsList().rows())
        sheets += "[" + r.cells[ColSheet] + "]";
    EXPECT_EQ(sheets, "[2][3][4][5][][6]");
}

} // namespace
} // namespace polozkar::ui::test
