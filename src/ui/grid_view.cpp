#include "ui/grid_view.h"

#include <QMouseEvent>

namespace polozkar::ui {

GridView::GridView(QWidget* parent) : QTreeView(parent) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setDragEnabled(false);
}

void GridView::mousePressEvent(QMouseEvent* event) {
    int row = indexAt(event->position().toPoint()).row();
    QPoint global = event->globalPosition().toPoint();
    Qt::MouseButton button = event->button();
    QTreeView::mousePressEvent(event);
    if (button == Qt::LeftButton)
        emit leftPressed(row);
    else if (button == Qt::MiddleButton)
        emit middlePressed(row);
    else if (button == Qt::RightButton)
        emit rightPressed(global);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    int row = indexAt(event->position().toPoint()).row();
    Qt::MouseButton button = event->button();
    QTreeView::mouseReleaseEvent(event);
    if (button == Qt::LeftButton)
        emit leftReleased(row);
}

} // namespace polozkar::ui
