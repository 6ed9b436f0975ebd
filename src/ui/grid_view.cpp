#include "ui/grid_view.h"

#include "ui/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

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
    QPainter painter(viewport());
    paintDropLine(painter, *m_drop);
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
    if (row < 0 || row == m_pressedRow || (m_dropMoves && !m_dropMoves(row)))
        return std::nullopt;
    return DropPlace{row, row < m_pressedRow};
}

void GridView::paintDropLine(QPainter& painter, const DropPlace& place) const {
    if (!model() || place.row >= model()->rowCount())
        return;
    const QRect item = visualRect(model()->index(place.row, 0));
    if (!item.isValid())
        return;
    // Two pixels or more across the border of the rows, in the text's colour; inside the
    // selection band, where it would be lost among the highlighted texts, in theirs.
    const int thickness = std::max(2, twips(30, this));
    const int border = place.above ? item.top() : item.bottom() + 1;
    const int top = std::max(border - thickness / 2, 0);
    bool onSelection = selectionModel() != nullptr;
    for (int y = top; y < top + thickness && onSelection; ++y) {
        const QModelIndex on = indexAt(QPoint(0, y));
        onSelection = on.isValid() && selectionModel()->isRowSelected(on.row(), on.parent());
    }
    painter.fillRect(0, top, viewport()->width(), thickness,
                     palette().color(onSelection ? QPalette::HighlightedText : QPalette::Text));
}

} // namespace polozkar::ui
