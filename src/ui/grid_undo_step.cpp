#include "ui/grid_undo_step.h"

#include "ui/parts_list_model.h"

#include <utility>

namespace polozkar::ui {

GridUndoStep::GridUndoStep(PartsListModel& grid, GridChange change)
    : m_grid(grid), m_change(std::move(change)) {}

void GridUndoStep::undo() {
    m_grid.swapChange(m_change);
}

void GridUndoStep::redo() {
    if (m_pushed)
        m_grid.swapChange(m_change);
    m_pushed = true;
}

} // namespace polozkar::ui
