#pragma once

#include <QTreeView>
#include <functional>
#include <optional>

class QPainter;

namespace polozkar::ui {

// Where a dragged row would land: beside `row`, above it or below it.
struct DropPlace {
    int row = -1;
    bool above = false;
    bool operator==(const DropPlace&) const = default;
};

// A report-style list that tells which row a mouse button went down or up over (-1 for the
// empty area), after the view itself has handled the event.
class GridView : public QTreeView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    // While the left button drags a row, a line between the rows shows where a release would
    // put it: above the row under the pointer when that row lies above the pressed one, below
    // it otherwise. Nothing over the pressed row itself, the empty area or outside the view.
    // Such a drag moves a row: the rows it passes are not selected, and a release that moves
    // nothing leaves the pressed row current.
    void setDropMarkerShown(bool shown) { m_dropMarkerShown = shown; }
    // Where only some drops move a row: the line shows over the rows a release would move the
    // pressed row to.
    void setDropTest(std::function<bool(int target)> moves) { m_dropMoves = std::move(moves); }
    std::optional<DropPlace> dropPlace() const { return m_drop; }

signals:
    void leftPressed(int row);
    void middlePressed(int row);
    void leftReleased(int row);
    void rightPressed(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void setDropPlace(std::optional<DropPlace> place);
    std::optional<DropPlace> dropPlaceAt(const QPoint& pos) const;
    void paintDropLine(QPainter& painter, const DropPlace& place) const;

    bool m_dropMarkerShown = false;
    std::function<bool(int)> m_dropMoves;
    int m_pressedRow = -1; // of the left button's drag, -1 when none
    std::optional<DropPlace> m_drop;
};

} // namespace polozkar::ui
