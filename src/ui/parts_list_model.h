#pragma once

#include "core/parts_row.h"
#include "ui/cell_marker.h"

#include <QAbstractTableModel>

namespace polozkar::ui {

// The parts-list grid (ListView1) over the core rows; the model holds the only copy.
class PartsListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PartsListModel(QObject* parent = nullptr);

    const PartsList& rows() const { return m_rows; }
    void replaceRows(PartsList rows);
    // Cell texts and checks changed in place (no rows added, removed or reordered).
    template <class F> void editCells(F&& f) {
        f(m_rows);
        notifyAllChanged();
    }
    // The same when f writes only rows firstRow..lastRow of one column: one notification for
    // that block, however many rows f writes.
    template <class F> void editColumn(Column column, int firstRow, int lastRow, F&& f) {
        f(m_rows);
        emit dataChanged(index(firstRow, column), index(lastRow, column),
                         {Qt::DisplayRole, Qt::EditRole});
    }
    // Rows reordered, added or removed wholesale.
    template <class F> void editRows(F&& f) {
        beginResetModel();
        f(m_rows);
        endResetModel();
    }
    // f appends exactly one row at the end.
    template <class F> void appendWith(F&& f) {
        int at = rowCount();
        beginInsertRows({}, at, at);
        f(m_rows);
        endInsertRows();
    }
    // f removes exactly that row and may change the cells of the others.
    template <class F> void removeRowWith(int row, F&& f) {
        beginRemoveRows({}, row, row);
        f(m_rows);
        endRemoveRows();
        notifyAllChanged();
    }

    // Marks over the cells, asked for the roles CellMarker names; none by default.
    void setMarker(const CellMarker* marker) { m_marker = marker; }
    void markerChanged(); // the view shows the marks anew

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The user toggled the check box of a row; its new state is already stored.
    void checkToggled(int row);

private:
    void notifyAllChanged();

    PartsList m_rows;
    const CellMarker* m_marker = nullptr;
};

} // namespace polozkar::ui
