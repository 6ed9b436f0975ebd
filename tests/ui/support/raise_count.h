#pragma once

#include <QEvent>
#include <QObject>

namespace polozkar::ui::test {

// How often a window was brought to the front of its band (QWidget::raise sends the event on
// every platform, whether or not the platform can restack).
class RaiseCount : public QObject {
public:
    explicit RaiseCount(QObject& window) { window.installEventFilter(this); }

    int count() const { return m_count; }
    void clear() { m_count = 0; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ZOrderChange)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

} // namespace polozkar::ui::test
