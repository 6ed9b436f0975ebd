#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class QWidget;

namespace polozkar::ui {

// How much of the window's growth a control takes, per axis: the share its left (top) edge
// moves by and the share it grows by.
struct Growth {
    double moveX = 0;
    double growX = 0;
    double moveY = 0;
    double growY = 0;
};

// Lays out the controls of a window that grows beyond its layout. The growers (by object name)
// take their shares; every other control keeps its size and follows the edge it lies beside: one
// below a grower moves down with the grower's bottom (and right with its left edge), one right of
// a grower moves right with its right edge, and the named ones keep to the window's right edge.
class WindowGrowth {
public:
    // Records the controls of the containers (direct children) at the window's current size,
    // which is the layout's.
    WindowGrowth(QWidget& window, const std::vector<QWidget*>& containers,
                 const std::map<QString, Growth>& growers, const std::vector<QString>& rightSide);

    // Lays the controls out for the window's size now.
    void apply();

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect layout;
        Growth growth;
    };

    QWidget& m_window;
    QSize m_layout;
    std::vector<Control> m_controls;
};

// The shares of the main window's controls: the grid, the tree with the summary, the sheet list
// and the text fields grow.
std::unique_ptr<WindowGrowth> mainWindowGrowth(QWidget& window,
                                               const std::vector<QWidget*>& containers);

} // namespace polozkar::ui
