#include "ui/summary_model.h"

#include <utility>

namespace polozkar::ui {

SummaryModel::SummaryModel(QObject* parent) : QAbstractTableModel(parent) {}

void SummaryModel::replaceRows(std::vector<SummaryRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int SummaryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SummaryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant SummaryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const SummaryRow& row = m_rows[static_cast<std::size_t>(index.row())];
    return QString::fromStdString(index.column() == 0 ? row.name : row.count);
}

QVariant SummaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("Jmeno") : QString::fromUtf8("Kusů");
}

} // namespace polozkar::ui
