#pragma once

#include "ui/synthetic_input.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTest>
#include <vector>

namespace polozkar::ui::test {

// The user's mouse on the rows of a view, at the row's place (scrolled into view first).

inline QPoint rowPlace(QAbstractItemView* view, int row, int column = 0) {
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    return view->visualRect(index).center();
}

// Below the last row (the view must leave room there).
inline QPoint emptyPlace(QAbstractItemView* view) {
    const int rows = view->model()->rowCount();
    const int top = rows == 0 ? 0 : view->visualRect(view->model()->index(rows - 1, 0)).bottom();
    return QPoint(2, (top + view->viewport()->height()) / 2);
}

// row -1: the empty area below the rows.
inline QPoint rowOrEmpty(QAbstractItemView* view, int row) {
    return row < 0 ? emptyPlace(view) : rowPlace(view, row);
}

inline void clickRow(QAbstractItemView* view, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rowOrEmpty(view, row));
}

// Left press on one row, release over another: a drag.
inline void dragRow(QAbstractItemView* view, int from, int to) {
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, rowOrEmpty(view, from));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, rowOrEmpty(view, to));
}

// Exactly these rows selected by clicks and Ctrl+clicks; the first one is current.
inline void selectRows(QAbstractItemView* view, const std::vector<int>& rows) {
    if (rows.empty())
        return;
    clickRow(view, rows.size() > 1 ? rows[1] : rows[0]);
    for (std::size_t i = 2; i < rows.size(); ++i)
        clickRow(view, rows[i], Qt::ControlModifier);
    if (rows.size() > 1)
        clickRow(view, rows[0], Qt::ControlModifier);
}

// A click on the check box of an item: it toggles.
inline void tick(QAbstractItemView* view, const QModelIndex& index) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, checkBoxPlace(view, index));
}

inline void tickRow(QAbstractItemView* view, int row) {
    tick(view, view->model()->index(row, 0));
}

inline int currentRow(const QAbstractItemView* view) {
    return view->currentIndex().isValid() ? view->currentIndex().row() : -1;
}

inline std::vector<int> selectedRows(const QAbstractItemView* view) {
    std::vector<int> rows;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        if (view->selectionModel()->isRowSelected(r, {}))
            rows.push_back(r);
    return rows;
}

} // namespace polozkar::ui::test
