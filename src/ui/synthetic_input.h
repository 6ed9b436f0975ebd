#pragma once

#include <QKeyCombination>
#include <QPoint>
#include <Qt>
#include <optional>

class QAbstractItemView;
class QModelIndex;
class QWidget;

namespace polozkar::ui {

// Mouse and key events delivered to a widget as if the user made them there; they work on
// every platform, offscreen too.
void sendMousePress(QWidget* target, QPoint at, Qt::MouseButton button,
                    Qt::KeyboardModifiers modifiers = {});
void sendMouseRelease(QWidget* target, QPoint at, Qt::MouseButton button,
                      Qt::KeyboardModifiers modifiers = {});
void sendMouseClick(QWidget* target, QPoint at, Qt::MouseButton button,
                    Qt::KeyboardModifiers modifiers = {});
void sendEnter(QWidget* target);
void sendKey(QWidget* target, QKeyCombination key);

// Places in a view's viewport: the middle of an item (scrolled into view first), its check
// box, and the empty area below the last row when the rows leave one.
QPoint itemPlace(QAbstractItemView* view, const QModelIndex& index);
QPoint checkBoxPlace(QAbstractItemView* view, const QModelIndex& index);
std::optional<QPoint> emptyPlaceBelowRows(QAbstractItemView* view);

} // namespace polozkar::ui
