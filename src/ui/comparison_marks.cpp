#include "ui/comparison_marks.h"

#include "ui/parts_list_model.h"

#include <QColor>
#include <algorithm>

namespace polozkar::ui {

namespace {

const QColor kAddedRow(0xd4, 0xef, 0xcc);
const QColor kChangedCell(0xff, 0xdd, 0x85);
const QColor kChangedRow(0xff, 0xf3, 0xd4);

QString quoted(const std::string& text) {
    return QString::fromUtf8("„") + QString::fromStdString(text) + QString::fromUtf8("“");
}

} // namespace

ComparisonMarks::ComparisonMarks(PartsListModel& grid) : QObject(&grid), m_grid(grid) {
    grid.setMarker(this);
    connect(&grid, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // The marks' own repaint is no edit.
                const QList<int> markRoles = CellMarker::roles();
                const bool marksOnly =
                    !roles.isEmpty() && std::all_of(roles.begin(), roles.end(), [&](int role) {
                        return markRoles.contains(role);
                    });
                if (!marksOnly)
                    clear();
            });
    connect(&grid, &QAbstractItemModel::rowsInserted, this, &ComparisonMarks::clear);
    connect(&grid, &QAbstractItemModel::rowsRemoved, this, &ComparisonMarks::clear);
    connect(&grid, &QAbstractItemModel::rowsMoved, this, &ComparisonMarks::clear);
    connect(&grid, &QAbstractItemModel::modelReset, this, &ComparisonMarks::clear);
    connect(&grid, &QAbstractItemModel::layoutChanged, this, &ComparisonMarks::clear);
}

void ComparisonMarks::show(std::shared_ptr<const ComparisonLines> lines) {
    m_rows.assign(m_grid.rows().size(), RowMark{});
    m_lines = std::move(lines);
    const PartsComparison& comparison = m_lines->comparison();
    for (std::size_t n : comparison.added)
        m_rows[n].kind = Kind::Added;
    for (const ChangedPart& part : comparison.changed)
        m_rows[part.now] = {Kind::Changed, part.columns, part.before};
    m_grid.markerChanged();
}

void ComparisonMarks::clear() {
    if (m_rows.empty())
        return;
    m_rows.clear();
    m_lines.reset();
    m_grid.markerChanged();
}

QVariant ComparisonMarks::cellMark(int row, int column, int role) const {
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size() || column < 0 ||
        column >= ColumnCount)
        return {};
    const RowMark& mark = m_rows[static_cast<std::size_t>(row)];
    if (mark.kind == Kind::None)
        return {};
    const bool changedCell =
        mark.kind == Kind::Changed && mark.columns.test(static_cast<std::size_t>(column));
    switch (role) {
    case Qt::BackgroundRole:
        return mark.kind == Kind::Added ? kAddedRow : changedCell ? kChangedCell : kChangedRow;
    case Qt::ForegroundRole:
        return QColor(Qt::black); // the light marks stay readable in a dark palette
    case Qt::ToolTipRole:
        if (mark.kind == Kind::Added)
            return QString::fromUtf8("Přidaný díl: v porovnané tabulce není");
        if (changedCell)
            return QString::fromUtf8("Dříve: ") +
                   quoted(
                       m_lines->before()[mark.beforeRow].cells[static_cast<std::size_t>(column)]);
        return {};
    default:
        return {};
    }
}

} // namespace polozkar::ui
