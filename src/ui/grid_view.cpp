#include "ui/grid_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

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
    if (button == Qt::LeftButton) {
        m_pressedRow = row;
        setDropPlace(std::nullopt);
    }
    QTreeView::mousePressEvent(event);
    if (button == Qt::LeftButton)
        emit leftPressed(row);
    else if (button == Qt::MiddleButton)
        emit middlePressed(row);
    else if (button == Qt::RightButton)
        emit rightPressed(global);
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    QTreeView::mouseMoveEvent(event);
    if (m_dropMarkerShown && (event->buttons() & Qt::LeftButton))
        setDropPlace(dropPlaceAt(event->position().toPoint()));
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    int row = indexAt(event->position().toPoint()).row();
    Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton) {
        // The view moved the current row along with the pointer.
        const QModelIndex current = currentIndex();
        if (m_dropMarkerShown && m_pressedRow >= 0 && current.isValid() &&
            current.row() != m_pressedRow)
            selectionModel()->setCurrentIndex(current.siblingAtRow(m_pressedRow),
                                              QItemSelectionModel::NoUpdate);
        m_pressedRow = -1;
        setDropPlace(std::nullopt);
    }
    QTreeView::mouseReleaseEvent(event);
    if (button == Qt::LeftButton)
        emit leftReleased(row);
}

QItemSelectionModel::SelectionFlags GridView::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    if (m_dropMarkerShown && m_pressedRow >= 0 && event && event->type() == QEvent::MouseMove)
        return QItemSelectionModel::NoUpdate;
    return QTreeView::selectionCommand(index, event);
}

bool GridView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave)
        setDropPlace(std::nullopt);
    return QTreeView::viewportEvent(event);
}

void GridView::paintEvent(QPaintEvent* event) {
    QTreeView::paintEvent(event);
    if (!m_drop)
        return;
    const QRect line = dropLine(*m_drop);
    if (line.isNull())
        return;
    // The line item views draw between rows where a drop would go.
    QPainter painter(viewport());
    QStyleOption option;
    option.initFrom(this);
    option.rect = line;
    style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, &painter, this);
}

void GridView::setDropPlace(std::optional<DropPlace> place) {
    if (place == m_drop)
        return;
    m_drop = place;
    viewport()->update();
}

std::optional<DropPlace> GridView::dropPlaceAt(const QPoint& pos) const {
    // The view keeps the mouse while the button is down: a pointer outside it still reports.
    if (m_pressedRow < 0 || !viewport()->rect().contains(pos))
        return std::nullopt;
    const int row = indexAt(pos).row();
    if (row < 0 || row == m_pressedRow)
        return std::nullopt;
    return DropPlace{row, row < m_pressedRow};
}

QRect GridView::dropLine(const DropPlace& place) const {
    if (!model() || place.row >= model()->rowCount())
        return {};
    const QRect item = visualRect(model()->index(place.row, 0));
    if (!item.isValid())
        return {};
    const int y = place.above ? item.top() : item.bottom();
    return QRect(0, y, viewport()->width(), 0);
}

} // namespace polozkar::ui
