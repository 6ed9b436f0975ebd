#pragma once

#include <QList>
#include <QVariant>

namespace polozkar::ui {

// Marks a grid shows over its cells besides their texts (a comparison's colours and notes).
// The grid's model asks it for the roles below; a change notified with these roles alone is
// no edit of the grid.
class CellMarker {
public:
    virtual ~CellMarker() = default;
    // Empty for a cell without a mark, and for any other role.
    virtual QVariant cellMark(int row, int column, int role) const = 0;

    static QList<int> roles() { return {Qt::BackgroundRole, Qt::ForegroundRole, Qt::ToolTipRole}; }
};

} // namespace polozkar::ui
