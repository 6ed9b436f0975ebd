#pragma once

#include "core/grid_change.h"
#include "core/parts_row.h"
#include "ui/cell_marker.h"

#include <QAbstractTableModel>
#include <QScopeGuard>
#include <QUndoStack>
#include <string>
#include <vector>

namespace polozkar::ui {

// The parts-list grid (ListView1) over the core rows; the model holds the only copy.
class PartsListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PartsListModel(QObject* parent = nullptr);

    const PartsList& rows() const { return m_rows; }
    // Every edit below is one step of the history; an edit made while another runs (the spread
    // of a tick) belongs to that one. Edits that change nothing leave no step.
    QUndoStack& history() { return m_history; }
    // Takes a step of the history back, or does it again.
    void swapChange(GridChange& change);

    void replaceRows(PartsList rows);
    // Cell texts and checks changed in place (no rows added, removed or reordered).
    template <class F> void editCells(F&& f) {
        recordedFromCopy([&] {
            f(m_rows);
            notifyAllChanged();
        });
    }
    // The same when f writes only rows firstRow..lastRow of one column: one notification for
    // that block, however many rows f writes.
    template <class F> void editColumn(Column column, int firstRow, int lastRow, F&& f) {
        std::vector<std::string> before = columnTexts(column, firstRow, lastRow);
        recorded([&] { f(m_rows); },
                 [&] {
                     return GridChange::ofColumn(column, static_cast<std::size_t>(firstRow),
                                                 std::move(before), m_rows);
                 });
        emit dataChanged(index(firstRow, column), index(lastRow, column),
                         {Qt::DisplayRole, Qt::EditRole});
    }
    // Rows reordered, added or removed wholesale.
    template <class F> void editRows(F&& f) {
        recordedFromCopy([&] {
            beginResetModel();
            const auto end = qScopeGuard([this] { endResetModel(); });
            f(m_rows);
        });
    }
    // f appends exactly one row at the end.
    template <class F> void appendWith(F&& f) {
        recordedFromCopy([&] {
            int at = rowCount();
            beginInsertRows({}, at, at);
            f(m_rows);
            endInsertRows();
        });
    }
    // f removes exactly that row and may change the cells of the others.
    template <class F> void removeRowWith(int row, F&& f) {
        recordedFromCopy([&] {
            beginRemoveRows({}, row, row);
            f(m_rows);
            endRemoveRows();
            notifyAllChanged();
        });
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
    // A step of the history was taken back or done again; its first row, and whether the
    // number of rows changed.
    void stepSwapped(int firstRow, bool rowCountChanged);

private:
    void notifyAllChanged();
    std::vector<std::string> columnTexts(Column column, int firstRow, int lastRow) const;
    void record(GridChange change);

    // Runs edit as one step, or as part of the step already running; change() tells what it
    // changed, also after edit threw (what it did stays undoable).
    template <class Edit, class Change> void recorded(Edit&& edit, Change&& change) {
        if (m_stepRunning) {
            edit();
            return;
        }
        m_stepRunning = true;
        try {
            edit();
        } catch (...) {
            m_stepRunning = false;
            record(change());
            throw;
        }
        m_stepRunning = false;
        record(change());
    }
    // The same for edits whose reach is not known beforehand: the rows are compared with a
    // copy taken before.
    template <class Edit> void recordedFromCopy(Edit&& edit) {
        if (m_stepRunning) {
            edit();
            return;
        }
        const PartsList before = m_rows;
        recorded(edit, [&] { return GridChange::between(before, m_rows); });
    }

    PartsList m_rows;
    QUndoStack m_history;
    bool m_stepRunning = false;
    const CellMarker* m_marker = nullptr;
};

} // namespace polozkar::ui
