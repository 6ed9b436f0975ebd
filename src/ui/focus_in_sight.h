#pragma once

#include <QObject>

class QWidget;

namespace polozkar::ui {

// Whether any of the control shows inside its window's client area: not clipped away by the
// controls it lies in, not wholly covered by controls above it.
bool inSight(const QWidget& control);

// Keeps the controls of a window that the user cannot see out of the tab order, so that
// neither Tab nor a key reaches them: the lower strip below the client area, the controls right
// of it, and all but the top strip while the window is collapsed. They rejoin it with their own
// focus policy when they come into sight. A focused control that leaves the sight hands the
// focus on to the next one in sight.
class FocusInSight : public QObject {
public:
    explicit FocusInSight(QWidget& window);

    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
};

} // namespace polozkar::ui
