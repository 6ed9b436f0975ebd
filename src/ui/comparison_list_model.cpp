#include "ui/comparison_list_model.h"

#include <utility>

namespace polozkar::ui {

ComparisonListModel::ComparisonListModel(ComparisonLines::List list, QObject* parent)
    : QAbstractListModel(parent), m_list(list) {}

void ComparisonListModel::setLines(std::shared_ptr<const ComparisonLines> lines) {
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int ComparisonListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_lines)
        return 0;
    return static_cast<int>(m_lines->count(m_list));
}

QVariant ComparisonListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto line = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return QString::fromStdString(m_lines->line(m_list, line));
    case Qt::UserRole:
        if (std::optional<std::size_t> row = m_lines->gridRow(m_list, line))
            return static_cast<int>(*row);
        return {};
    default:
        return {};
    }
}

} // namespace polozkar::ui
