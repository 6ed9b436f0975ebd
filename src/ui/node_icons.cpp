/*
 * Draws the two tree pictures in code on small transparent pixmaps, so no image files are needed.
 * Each call paints a new icon, and as with any QPixmap the application object must exist first.
 */
#include "ui/node_icons.h"

#include <QPainter>
#include <QPixmap>

namespace polozkar::ui {

namespace {

QPixmap canvas() {
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined content until it is filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QIcon assemblyIcon() {
    // Three stacked blocks: an assembly of parts.
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setPen(QColor(20, 60, 120));
    p.setBrush(QColor(90, 150, 220));
    p.drawRect(1, 9, 6, 5);
    p.drawRect(8, 9, 6, 5);
    p.setBrush(QColor(240, 190, 60));
    p.drawRect(4, 2, 7, 6);
    return QIcon(pixmap);
}

QIcon partIcon() {
    // A single cube.
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    // Smooths the slanted edges, which the upright blocks of the other icon do not have.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(200, 200, 200));
    // The three faces share corners, such as (10, 6), so moving one means changing the others.
    const QPointF front[] = {{2, 6}, {10, 6}, {10, 14}, {2, 14}};
    p.drawPolygon(front, 4);
    p.setBrush(QColor(230, 230, 230));
    const QPointF top[] = {{2, 6}, {6, 2}, {14, 2}, {10, 6}};
    p.drawPolygon(top, 4);
    p.setBrush(QColor(160, 160, 160));
    const QPointF side[] = {{10, 6}, {14, 2}, {14, 10}, {10, 14}};
    p.drawPolygon(side, 4);
    return QIcon(pixmap);
}

} // namespace polozkar::ui
