#pragma once

#include "ui/sheet_picture.h"

#include <QPoint>
#include <QWidget>
#include <optional>

namespace polozkar::ui {

// The active sheet of the simulated CATIA window: its picture fitted into the widget, the
// selected tables marked, and a click that tells which table it hit.
class SheetCanvas : public QWidget {
    Q_OBJECT
public:
    explicit SheetCanvas(QWidget* parent = nullptr);

    // The picture, or the text of why there is none; selected: for each table of the picture.
    void setPicture(ActiveSheetImage picture, std::vector<bool> selected);
    const ActiveSheetImage& picture() const { return m_picture; }

    // Where table n (from 0, in drawing order) lies in the widget.
    QRectF tableArea(std::size_t n) const { return onWidget(m_picture.tables[n].area); }
    // Where a click hits table n (from 0, in drawing order) where it lies on top; nothing when
    // the widget shows no part of it.
    std::optional<QPoint> placeOfTable(std::size_t n) const;
    // A place of the picture beside every table; nothing when the tables cover it all.
    std::optional<QPoint> placeBesideTables() const;

signals:
    // A left click on a table (positions from 1), or beside every table (0, 0).
    void tableClicked(int view, int table);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override; // a hand over a table

private:
    QRectF pictureRect() const; // where the picture lies in the widget
    QRectF onWidget(const QRectF& area) const;
    QRectF hitArea(std::size_t n) const;
    // The topmost table under the point, from 0; -1 for none.
    int tableAt(const QPointF& point) const;

    ActiveSheetImage m_picture;
    std::vector<bool> m_selected;
};

} // namespace polozkar::ui
