#pragma once

#include "core/grid_change.h"

#include <QUndoCommand>

namespace polozkar::ui {

class PartsListModel;

// One edit of the grid in its history: pushed after the edit was made, so the stack's first
// redo has nothing to do.
class GridUndoStep : public QUndoCommand {
public:
    GridUndoStep(PartsListModel& grid, GridChange change);

    void undo() override;
    void redo() override;

private:
    PartsListModel& m_grid;
    GridChange m_change;
    bool m_pushed = false;
};

} // namespace polozkar::ui
