// The user's own mouse on the views, moving between press and release.
#include "support/form_fixture.h"
#include "support/view_input.h"
#include "support/window_reading.h"
#include "ui/grid_view.h"
#include "ui/parts_list_model.h"
#include "ui/tree_model.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

namespace polozkar::ui::test {
namespace {

class MouseTest : public FormFixture {};

TEST_F(MouseTest, ClickOnATreeCheckBoxSpreadsTheTick) {
    Form1& f = shown();
    f.findChild<QPushButton*>("Command5")->click();
    auto* view = f.findChild<QTreeView*>("TreeView1");
    TreeModel& model = treeModel(f);
    const QModelIndex product22 = model.indexOfNode(5); // the first Product2.2
    ASSERT_EQ(model.data(product22, Qt::DisplayRole).toString(), "Product2.2");
    // The click goes to a point on the screen, so the node must be scrolled into view first.
    view->scrollTo(product22);
    tick(view, product22);
    // Command5 gives 32 nodes, so 24 unticked ones leave 8 ticked.
    int unticked = 0;
    for (const Node& n : model.tree().nodes())
        unticked += n.ticked ? 0 : 1;
    EXPECT_EQ(unticked, 24);
}

TEST_F(MouseTest, DragWithTheLeftButtonMovesARowAndTheRightButtonDoesNot) {
    Form1& f = shown();
    // The grid's tab must be in front, so that its rows have real places for the mouse.
    f.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
    f.findChild<QPushButton*>("Command1")->click(); // rows A..J
    auto* view = f.findChild<GridView*>("ListView1");
    // Aims at column 1, because column 0 carries the check box.
    auto center = [&](int row) { return view->visualRect(partsList(f).index(row, 1)).center(); };
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, center(0));
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, center(3));
    // The right button may have opened a popup menu, which would catch the following mouse events.
    // Escape goes to the popup if there is one and otherwise to the view.
    QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : view,
                    Qt::Key_Escape);
    EXPECT_EQ(partsList(f).rows()[0].cells[ColName], "A");

    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, center(1));
    QTest::mouseMove(view->viewport(), center(3));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, center(3));
    // B goes from row 1 to row 3 while C and D move up, and E to J keep their places.
    std::string order;
    for (const PartsRow& r : partsList(f).rows())
        order += r.cells[ColName];
    EXPECT_EQ(order, "ACDBEFGHIJ");
}

} // namespace
} // namespace polozkar::ui::test
