#include "ui/parts_list_model.h"

#include <utility>

namespace polozkar::ui {

PartsListModel::PartsListModel(QObject* parent) : QAbstractTableModel(parent) {}

void PartsListModel::replaceRows(PartsList rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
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
        row.checked = static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        emit checkToggled(index.row());
        return true;
    }
    if (role == Qt::EditRole) {
        // An empty name would leave a row that cannot be told apart in files and drawings.
        QString name = value.toString();
        if (name.isEmpty())
            return false;
        row.cells[ColName] = name.toStdString();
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
