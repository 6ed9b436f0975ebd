#pragma once

#include "ui/grid_view.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace polozkar::ui::test {

// The user opens the grid's popup menu with the right button on the first row and clicks the
// entry.
inline void chooseFromGridMenu(QWidget& window, const char* entry) {
    auto* grid = window.findChild<GridView*>("ListView1");
    auto* menu = window.findChild<QMenu*>("m_Tabulka");
    auto* action = window.findChild<QAction*>(entry);
    ASSERT_TRUE(grid && menu && action);
    const QPoint row = grid->visualRect(grid->model()->index(0, 0)).center();
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, row);
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, row);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    EXPECT_FALSE(menu->isVisible());
}

// The user presses the right button on the item of the view and clicks the entry of the menu
// that opens.
inline void chooseFromMenu(QWidget& window, QAbstractItemView* view, const QModelIndex& at,
                           const char* menuName, const char* entry) {
    auto* menu = window.findChild<QMenu*>(menuName);
    auto* action = window.findChild<QAction*>(entry);
    ASSERT_TRUE(menu && action);
    const QPoint place = view->visualRect(at).center();
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, place);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, place);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    EXPECT_FALSE(menu->isVisible());
}

} // namespace polozkar::ui::test
