#pragma once

#include <optional>

class QKeyEvent;

namespace polozkar::ui {

// The keys of the grid page, wherever on the page they arrive unused.
enum class GridKey { Undo, Redo, DeleteRows, EditName, SaveTable, OpenTable, SelectAll, Print };

std::optional<GridKey> gridKey(const QKeyEvent& event);

} // namespace polozkar::ui
