#pragma once

#include <QTreeView>

namespace polozkar::ui {

// A report-style list that tells which row a mouse button went down or up over (-1 for the
// empty area), after the view itself has handled the event.
class GridView : public QTreeView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

signals:
    void leftPressed(int row);
    void middlePressed(int row);
    void leftReleased(int row);
    void rightPressed(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace polozkar::ui
