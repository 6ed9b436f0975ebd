#include "ui/sheet_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace polozkar::ui {

namespace {

const QColor kSelectionColour(255, 140, 0); // CATIA marks the selection in orange

} // namespace

SheetCanvas::SheetCanvas(QWidget* parent) : QWidget(parent) {
    setMinimumSize(200, 150);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(90, 100, 120)); // the space around the sheet
    setPalette(p);
    setMouseTracking(true);
}

void SheetCanvas::setPicture(ActiveSheetImage picture, std::vector<bool> selected) {
    m_picture = std::move(picture);
    m_selected = std::move(selected);
    m_selected.resize(m_picture.tables.size(), false);
    update();
}

QRectF SheetCanvas::pictureRect() const {
    const QSizeF size = m_picture.image.size();
    if (size.isEmpty())
        return {};
    const QRectF space = QRectF(rect()).adjusted(8, 8, -8, -8);
    const double scale =
        std::min({1.0, space.width() / size.width(), space.height() / size.height()});
    const QSizeF fitted = size * scale;
    return QRectF(space.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}

QRectF SheetCanvas::onWidget(const QRectF& area) const {
    const QRectF target = pictureRect();
    const double scale = target.width() / m_picture.image.width();
    return QRectF(target.topLeft() + area.topLeft() * scale, area.size() * scale);
}

// A table thinner than a few pixels (a narrow one of many rows) can be hit all the same.
QRectF SheetCanvas::hitArea(std::size_t n) const {
    constexpr double kLeast = 3;
    const QRectF area = onWidget(m_picture.tables[n].area);
    const double dx = std::max(0.0, kLeast - area.width()) / 2;
    const double dy = std::max(0.0, kLeast - area.height()) / 2;
    return area.adjusted(-dx, -dy, dx, dy);
}

int SheetCanvas::tableAt(const QPointF& point) const {
    for (std::size_t i = m_picture.tables.size(); i-- > 0;)
        if (hitArea(i).contains(point))
            return static_cast<int>(i);
    return -1;
}

std::optional<QPoint> SheetCanvas::placeOfTable(std::size_t n) const {
    if (n >= m_picture.tables.size())
        return std::nullopt;
    const QRectF area = hitArea(n);
    // The middle, else a corner's neighbourhood where no later table lies on it.
    const QPointF candidates[] = {
        area.center(), area.topLeft() + QPointF(2, 2), area.topRight() + QPointF(-2, 2),
        area.bottomLeft() + QPointF(2, -2), area.bottomRight() + QPointF(-2, -2)};
    for (const QPointF& c : candidates)
        if (rect().contains(c.toPoint()) && tableAt(c.toPoint()) == static_cast<int>(n))
            return c.toPoint();
    return std::nullopt;
}

std::optional<QPoint> SheetCanvas::placeBesideTables() const {
    const QRectF picture = pictureRect();
    if (picture.isEmpty())
        return std::nullopt;
    const QPointF candidates[] = {
        picture.topLeft() + QPointF(1, 1), picture.bottomRight() - QPointF(1, 1),
        picture.topRight() + QPointF(-1, 1), picture.bottomLeft() + QPointF(1, -1)};
    for (const QPointF& c : candidates)
        if (tableAt(c.toPoint()) < 0)
            return c.toPoint();
    return std::nullopt;
}

void SheetCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_picture.image.isNull()) {
        p.setPen(Qt::white);
        p.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                   m_picture.error);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(pictureRect(), m_picture.image);
    for (std::size_t i = 0; i < m_picture.tables.size(); ++i) {
        if (!m_selected[i])
            continue;
        const QRectF area = onWidget(m_picture.tables[i].area);
        QColor fill = kSelectionColour;
        fill.setAlpha(50);
        p.fillRect(area, fill);
        p.setPen(QPen(kSelectionColour, 2));
        p.drawRect(area);
    }
}

void SheetCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_picture.image.isNull()) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int hit = tableAt(event->position());
    if (hit < 0) {
        emit tableClicked(0, 0);
        return;
    }
    const TableArea& table = m_picture.tables[static_cast<std::size_t>(hit)];
    emit tableClicked(table.view, table.table);
}

void SheetCanvas::mouseMoveEvent(QMouseEvent* event) {
    setCursor(tableAt(event->position()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

} // namespace polozkar::ui
