#include "ui/sheet_list_model.h"

#include <utility>

namespace polozkar::ui {

SheetListModel::SheetListModel(QObject* parent) : QAbstractTableModel(parent) {}

void SheetListModel::replaceList(SheetList list) {
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
}

void SheetListModel::setSelection(const std::vector<std::size_t>& selected,
                                  std::optional<std::size_t> focus) {
    for (SheetRow& r : m_list.rows)
        r.selected = false;
    for (std::size_t row : selected)
        if (row < m_list.rows.size())
            m_list.rows[row].selected = true;
    m_list.focus = focus && *focus < m_list.rows.size() ? focus : std::nullopt;
}

void SheetListModel::notifyAllChanged() {
    if (!m_list.rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, SheetColumnCount - 1));
}

int SheetListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_list.rows.size());
}

int SheetListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : SheetColumnCount;
}

QVariant SheetListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const SheetRow& row = m_list.rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ColCatia:
            return QString::fromStdString(row.catiaName);
        case ColNewName:
            return QString::fromStdString(row.newName);
        case ColSortKey:
            return QString::fromStdString(row.sortKey);
        default:
            return {};
        }
    }
    if (role == Qt::CheckStateRole && index.column() == ColCatia)
        return row.checked ? Qt::Checked : Qt::Unchecked;
    if (role == DetailCodeRole)
        return QString::fromStdString(row.detailCode);
    return {};
}

bool SheetListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != ColCatia || role != Qt::CheckStateRole)
        return false;
    m_list.rows[static_cast<std::size_t>(index.row())].checked =
        static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit checkToggled(index.row());
    return true;
}

QVariant SheetListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == ColCatia)
        return QStringLiteral("Catia");
    if (section == ColNewName)
        return QString::fromUtf8("Přejmenovaní");
    if (section == ColSortKey)
        return QString();
    return {};
}

Qt::ItemFlags SheetListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == ColCatia)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

} // namespace polozkar::ui
