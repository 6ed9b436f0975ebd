#pragma once

#include "core/parts_comparison.h"
#include "ui/cell_marker.h"

#include <QObject>
#include <vector>

namespace polozkar::ui {

class PartsListModel;

// The marks of the last comparison in the grid: added rows and the changed cells of changed
// parts, with the earlier text as the cell's tooltip. Any change of the grid's rows or cells
// takes them away.
class ComparisonMarks : public QObject, public CellMarker {
    Q_OBJECT
public:
    // A child of the grid's model, which it marks for its whole life.
    explicit ComparisonMarks(PartsListModel& grid);

    // The comparison was made with the grid's current rows.
    void show(const PartsComparison& comparison, PartsList before);
    // The grid is still as it was compared: no change has taken the marks away.
    bool current() const { return !m_rows.empty(); }

    QVariant cellMark(int row, int column, int role) const override;

private:
    enum class Kind { None, Added, Changed };
    struct RowMark {
        Kind kind = Kind::None;
        ColumnSet columns;         // of a changed part
        std::size_t beforeRow = 0; // of a changed part, in m_before
    };

    void clear();

    PartsListModel& m_grid;
    std::vector<RowMark> m_rows; // one per grid row while marks are shown
    PartsList m_before;
};

} // namespace polozkar::ui
