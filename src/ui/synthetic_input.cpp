#include "ui/synthetic_input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace polozkar::ui {

namespace {

void sendMouse(QEvent::Type type, QWidget* target, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers modifiers) {
    const QPointF local(at);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, modifiers);
    QApplication::sendEvent(target, &event);
}

} // namespace

void sendMousePress(QWidget* target, QPoint at, Qt::MouseButton button,
                    Qt::KeyboardModifiers modifiers) {
    sendMouse(QEvent::MouseButtonPress, target, at, button, button, modifiers);
}

void sendMouseRelease(QWidget* target, QPoint at, Qt::MouseButton button,
                      Qt::KeyboardModifiers modifiers) {
    sendMouse(QEvent::MouseButtonRelease, target, at, button, Qt::NoButton, modifiers);
}

void sendMouseClick(QWidget* target, QPoint at, Qt::MouseButton button,
                    Qt::KeyboardModifiers modifiers) {
    sendMousePress(target, at, button, modifiers);
    sendMouseRelease(target, at, button, modifiers);
}

void sendEnter(QWidget* target) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(target, &up);
}

void sendKey(QWidget* target, QKeyCombination key) {
    QKeyEvent down(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(target, &up);
}

QPoint itemPlace(QAbstractItemView* view, const QModelIndex& index) {
    view->scrollTo(index);
    return view->visualRect(index).center();
}

QPoint checkBoxPlace(QAbstractItemView* view, const QModelIndex& index) {
    view->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return view->style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view)
        .center();
}

std::optional<QPoint> emptyPlaceBelowRows(QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    const int rows = model->rowCount();
    int below = 0;
    if (rows > 0) {
        const QModelIndex last = model->index(rows - 1, 0);
        view->scrollTo(last);
        below = view->visualRect(last).bottom() + 1;
    }
    const QRect area = view->viewport()->rect();
    if (below >= area.bottom())
        return std::nullopt;
    return QPoint(area.left() + 1, (below + area.bottom()) / 2);
}

} // namespace polozkar::ui
