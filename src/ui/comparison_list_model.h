#pragma once

#include "core/comparison_lines.h"

#include <QAbstractListModel>
#include <memory>

namespace polozkar::ui {

// One of the three lists of the window "Porovnání" over the comparison it shows: each line is
// made when a view asks for it. The display text is the line, Qt::UserRole the grid row of an
// added or changed part (none for a removed part).
class ComparisonListModel : public QAbstractListModel {
    Q_OBJECT
public:
    ComparisonListModel(ComparisonLines::List list, QObject* parent);

    void setLines(std::shared_ptr<const ComparisonLines> lines);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    ComparisonLines::List m_list;
    std::shared_ptr<const ComparisonLines> m_lines;
};

} // namespace polozkar::ui
