#include "ui/focus_in_sight.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QRegion>
#include <QStackedWidget>
#include <QVariant>
#include <QWidget>

namespace polozkar::ui {

namespace {

// A stacked widget lays out only its current page: the others show over its whole area when
// they come up, whatever their geometry says meanwhile.
QRect areaInParent(const QWidget& w) {
    if (const auto* stack = qobject_cast<const QStackedWidget*>(w.parentWidget()))
        return QRect(QPoint(0, 0), stack->size());
    return w.geometry();
}

// Most controls draw on what lies below them; these hide it.
bool opaque(const QWidget& w) {
    return w.autoFillBackground() || w.testAttribute(Qt::WA_OpaquePaintEvent) ||
           qobject_cast<const QAbstractScrollArea*>(&w);
}

bool takesTabFocus(const QWidget& w) {
    return (w.focusPolicy() & Qt::TabFocus) != 0;
}

} // namespace

bool inSight(const QWidget& control) {
    // Walked up to the window in the coordinates of each parent: clipped by it, less what its
    // later children (drawn above) cover.
    QRegion seen(QRect(QPoint(0, 0), control.size()));
    const QWidget* w = &control;
    while (!w->isWindow()) {
        const QWidget* parent = w->parentWidget();
        if (!parent)
            return false;
        const QRect area = areaInParent(*w);
        seen.translate(area.topLeft());
        seen &= QRect(QPoint(0, 0), parent->size());
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size();
             ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && !above->isWindow() && !above->isHidden() && opaque(*above) &&
                !qobject_cast<const QStackedWidget*>(parent))
                seen -= above->geometry();
        }
        if (seen.isEmpty())
            return false;
        w = parent;
    }
    return true;
}

FocusInSight::FocusInSight(QWidget& window) : QObject(&window), m_window(window) {
    window.installEventFilter(this);
}

void FocusInSight::update() {
    // A control out of sight keeps its own policy here, to get it back.
    const char* const own = "focusPolicyInSight";
    for (QWidget* w : m_window.findChildren<QWidget*>()) {
        if (w->window() != &m_window)
            continue;
        const QVariant taken = w->property(own);
        const bool seen = inSight(*w);
        if (!taken.isValid() && !seen && takesTabFocus(*w)) {
            w->setProperty(own, static_cast<int>(w->focusPolicy()));
            w->setFocusPolicy(Qt::NoFocus);
        } else if (taken.isValid() && seen) {
            w->setFocusPolicy(static_cast<Qt::FocusPolicy>(taken.toInt()));
            w->setProperty(own, QVariant());
        }
    }
    QWidget* focused = m_window.focusWidget();
    if (!focused || !focused->property(own).isValid())
        return;
    for (QWidget* next = focused->nextInFocusChain(); next != focused;
         next = next->nextInFocusChain()) {
        if (next->window() == &m_window && next != &m_window && takesTabFocus(*next) &&
            next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    focused->clearFocus();
}

bool FocusInSight::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        update();
    return QObject::eventFilter(watched, event);
}

} // namespace polozkar::ui
