#pragma once

#include "core/parts_row.h"

#include <QAbstractTableModel>
#include <vector>

namespace polozkar::ui {

// The summary list (ListView2): name and count of each row as the parts list was built.
class SummaryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SummaryModel(QObject* parent = nullptr);

    const std::vector<SummaryRow>& rows() const { return m_rows; }
    void replaceRows(std::vector<SummaryRow> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<SummaryRow> m_rows;
};

} // namespace polozkar::ui
