// The user's own mouse on the views, not the shortcuts the batch mode takes.
#include "support/form_fixture.h"
#include "ui/grid_view.h"
#include "ui/parts_list_model.h"
#include "ui/tree_model.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

namespace polozkar::ui::test {
namespace {

QPoint checkIndicator(QAbstractItemView* view, const QModelIndex& index) {
    QStyleOptionViewItem opt;
    opt.initFrom(view);
    opt.rect = view->visualRect(index);
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    return view->style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, view)
        .center();
}

class MouseTest : public FormFixture {
protected:
    Form1& shown() {
        Form1& f = form();
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        return f;
    }
};

TEST_F(MouseTest, ClickOnATreeCheckBoxSpreadsTheTick) {
    Form1& f = shown();
    f.findChild<QPushButton*>("Command5")->click();
    auto* view = f.findChild<QTreeView*>("TreeView1");
    TreeModel& model = f.treeModel();
    const QModelIndex product22 = model.indexOfNode(5); // the first Product2.2
    ASSERT_EQ(model.data(product22, Qt::DisplayRole).toString(), "Product2.2");
    view->scrollTo(product22);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, checkIndicator(view, product22));
    int unticked = 0;
    for (const Node& n : model.tree().nodes())
        unticked += n.ticked ? 0 : 1;
    EXPECT_EQ(unticked, 24);
}

TEST_F(MouseTest, DragWithTheLeftButtonMovesARowAndTheRightButtonDoesNot) {
    Form1& f = shown();
    f.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
    f.findChild<QPushButton*>("Command1")->click(); // rows A..J
    auto* view = f.findChild<GridView*>("ListView1");
    auto center = [&](int row) { return view->visualRect(f.partsList().index(row, 1)).center(); };
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, center(0));
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, center(3));
    QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : view,
                    Qt::Key_Escape);
    EXPECT_EQ(f.partsList().rows()[0].cells[ColName], "A");

    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, center(1));
    QTest::mouseMove(view->viewport(), center(3));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, center(3));
    std::string order;
    for (const PartsRow& r : f.partsList().rows())
        order += r.cells[ColName];
    EXPECT_EQ(order, "ACDBEFGHIJ");
}

} // namespace
} // namespace polozkar::ui::test
