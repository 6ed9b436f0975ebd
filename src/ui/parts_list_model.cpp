#include "ui/parts_list_model.h"

#include "ui/grid_undo_step.h"

#include <utility>

namespace polozkar::ui {

namespace {

// Enough to go back over a working session; a step holds only what it changed.
constexpr int kHistorySteps = 100;

} // namespace

PartsListModel::PartsListModel(QObject* parent) : QAbstractTableModel(parent) {
    m_history.setUndoLimit(kHistorySteps);
}

void PartsListModel::replaceRows(PartsList rows) {
    PartsList before;
    recorded(
        [&] {
            beginResetModel();
            const auto end = qScopeGuard([this] { endResetModel(); });
            before = std::exchange(m_rows, std::move(rows));
        },
        [&] { return GridChange::between(before, m_rows); });
}

void PartsListModel::swapChange(GridChange& change) {
    const int rowsBefore = rowCount();
    if (change.movesRows()) {
        beginResetModel();
        const auto end = qScopeGuard([this] { endResetModel(); });
        change.swapWith(m_rows);
    } else {
        change.swapWith(m_rows);
        emit dataChanged(index(static_cast<int>(change.firstRow()), 0),
                         index(static_cast<int>(change.lastRow()), ColumnCount - 1));
    }
    emit stepSwapped(static_cast<int>(change.firstRow()), rowCount() != rowsBefore);
}

std::vector<std::string> PartsListModel::columnTexts(Column column, int firstRow,
                                                     int lastRow) const {
    std::vector<std::string> texts;
    for (int row = firstRow; row <= lastRow; ++row)
        texts.push_back(m_rows[static_cast<std::size_t>(row)].cells[column]);
    return texts;
}

void PartsListModel::record(GridChange change) {
    if (!change.empty())
        m_history.push(new GridUndoStep(*this, std::move(change)));
}

void PartsListModel::notifyAllChanged() {
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void PartsListModel::markerChanged() {
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), CellMarker::roles());
}

int PartsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int PartsListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PartsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const PartsRow& row = m_rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromStdString(row.cells[static_cast<std::size_t>(index.column())]);
    if (role == Qt::CheckStateRole && index.column() == ColName)
        return row.checked ? Qt::Checked : Qt::Unchecked;
    if (m_marker)
        return m_marker->cellMark(index.row(), index.column(), role);
    return {};
}

bool PartsListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != ColName)
        return false;
    PartsRow& row = m_rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::CheckStateRole) {
        // The spread of the tick to the selection is part of the same step.
        recordedFromCopy([&] {
            row.checked = static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked;
            emit dataChanged(index, index, {Qt::CheckStateRole});
            emit checkToggled(index.row());
        });
        return true;
    }
    if (role == Qt::EditRole) {
        // An empty name would leave a row that cannot be told apart in files and drawings.
        QString name = value.toString();
        if (name.isEmpty())
            return false;
        std::vector<std::string> before = columnTexts(ColName, index.row(), index.row());
        recorded([&] { row.cells[ColName] = name.toStdString(); },
                 [&] {
                     return GridChange::ofColumn(ColName, static_cast<std::size_t>(index.row()),
                                                 std::move(before), m_rows);
                 });
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }
    return false;
}

QVariant PartsListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < ColumnCount) {
        std::string_view caption = kColumnCaptions[static_cast<std::size_t>(section)];
        return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    }
    return {};
}

Qt::ItemFlags PartsListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == ColName)
        f |= Qt::ItemIsUserCheckable | Qt::ItemIsEditable;
    return f;
}

} // namespace polozkar::ui
