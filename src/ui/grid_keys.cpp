#include "ui/grid_keys.h"

#include <QKeyEvent>

namespace polozkar::ui {

namespace {

struct Binding {
    int key;
    Qt::KeyboardModifiers modifiers;
    GridKey action;
};

// Written out rather than taken from QKeySequence's standard keys, whose redo differs by
// platform and desktop.
const Binding kBindings[] = {
    {Qt::Key_Z, Qt::ControlModifier, GridKey::Undo},
    {Qt::Key_Y, Qt::ControlModifier, GridKey::Redo},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, GridKey::Redo},
    {Qt::Key_Delete, Qt::NoModifier, GridKey::DeleteRows},
    {Qt::Key_F2, Qt::NoModifier, GridKey::EditName},
    {Qt::Key_S, Qt::ControlModifier, GridKey::SaveTable},
    {Qt::Key_O, Qt::ControlModifier, GridKey::OpenTable},
    {Qt::Key_A, Qt::ControlModifier, GridKey::SelectAll},
    {Qt::Key_P, Qt::ControlModifier, GridKey::Print},
};

} // namespace

std::optional<GridKey> gridKey(const QKeyEvent& event) {
    // The Delete key of the number pad counts as well.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    for (const Binding& b : kBindings)
        if (event.key() == b.key && modifiers == b.modifiers)
            return b.action;
    return std::nullopt;
}

} // namespace polozkar::ui
