#pragma once

#include "core/comparison_lines.h"
#include "ui/cell_marker.h"

#include <QObject>
#include <memory>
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
    void show(std::shared_ptr<const ComparisonLines> lines);
    // The grid is still as it was compared: no change has taken the marks away.
    bool current() const { return !m_rows.empty(); }

    QVariant cellMark(int row, int column, int role) const override;

private:
    enum class Kind { None, Added, Changed };
    struct RowMark {
        Kind kind = Kind::None;
        ColumnSet columns;         // of a changed part
        std::size_t beforeRow = 0; // of a changed part, in the earlier table
    };

    void clear();

    PartsListModel& m_grid;
    std::vector<RowMark> m_rows;                    // one per grid row while marks are shown
    std::shared_ptr<const ComparisonLines> m_lines; // while marks are shown
};

} // namespace polozkar::ui
