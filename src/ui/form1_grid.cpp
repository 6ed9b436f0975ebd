// Editing of the parts-list grid.
#include "core/grid_ops.h"
#include "ui/form1.h"
#include "ui/grid_view.h"
#include "ui/parts_list_model.h"
#include "ui/selected_rows.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>

namespace polozkar::ui {

namespace {
// The column each combo box writes and shows.
constexpr Column kComboColumn[4] = {ColMaterial, ColSize, ColNote, ColCount};
} // namespace

const std::vector<std::string>& Form1::pickList(int combo) const {
    return m_pickLists[static_cast<std::size_t>(combo)];
}

// Gives -1 when the grid has no current cell, so callers must test for a negative row before using
// the result as an index.
int Form1::currentGridRow() const {
    QModelIndex current = m_c.ListView1->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

std::vector<std::size_t> Form1::selectedGridRows() const {
    return wholeSelectedRows(m_c.ListView1->selectionModel()->selection(), m_partsList->rowCount(),
                             ColumnCount);
}

// Replaces the selection with the given rows, which may come in mixed order, and makes the first
// of them current. Duplicates and rows outside the model are left out of the selection.
void Form1::selectGridRows(const std::vector<int>& rows) {
    QItemSelectionModel* selection = m_c.ListView1->selectionModel();
    selection->clear();
    // Neighbouring rows go in as one piece: Qt's selection work grows with the pieces.
    std::vector<int> sorted;
    sorted.reserve(rows.size());
    for (int r : rows)
        if (r >= 0 && r < m_partsList->rowCount())
            sorted.push_back(r);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QItemSelection wanted;
    // Walks the sorted rows run by run. For {5, 2, 3}, sorted to {2, 3, 5}, the inner loop moves
    // last on to row 3, one range covers rows 2 and 3, and the next pass adds row 5 alone.
    for (std::size_t first = 0, last = 0; first < sorted.size(); first = ++last) {
        while (last + 1 < sorted.size() && sorted[last + 1] == sorted[last] + 1)
            ++last;
        wanted.select(m_partsList->index(sorted[first], 0),
                      m_partsList->index(sorted[last], ColumnCount - 1));
    }
    selection->select(wanted, QItemSelectionModel::Select);
    // NoUpdate moves the current cell without touching the ranges just selected.
    if (!rows.empty())
        selection->setCurrentIndex(m_partsList->index(rows.front(), 0),
                                   QItemSelectionModel::NoUpdate);
}

// Shows the current row's values in the combo boxes. Without a current row it returns early and
// the boxes keep their text.
void Form1::gridClick() {
    int row = currentGridRow();
    if (m_partsList->rowCount() == 0 || row < 0)
        return;
    const PartsRow& r = m_partsList->rows()[static_cast<std::size_t>(row)];
    for (int combo = 0; combo < 4; ++combo) {
        QComboBox* box = m_c.Combo[static_cast<std::size_t>(combo)];
        box->setEditText(QString::fromStdString(r.cells[kComboColumn[combo]]));
        box->setEnabled(true);
    }
}

// Writes the combo box text into its column for the selected rows, then offers it to the pick
// list. The second step runs even when no row is selected.
void Form1::applyCombo(int combo) {
    QComboBox* box = m_c.Combo[static_cast<std::size_t>(combo)];
    const std::string text = box->currentText().toStdString();
    std::vector<std::size_t> selected = selectedGridRows();
    // The first and last selected rows bound the span given to editColumn, which relies on
    // ascending order. With rows 2 and 5 selected the span is 2 to 5, but applyToSelected still
    // receives just those two.
    if (!selected.empty())
        m_partsList->editColumn(kComboColumn[combo], static_cast<int>(selected.front()),
                                static_cast<int>(selected.back()), [&](PartsList& rows) {
                                    applyToSelected(rows, selected, kComboColumn[combo], text);
                                });
    if (growPickList(m_pickLists[static_cast<std::size_t>(combo)], text))
        box->addItem(QString::fromStdString(text));
}

bool Form1::comboEnter(QObject* watched, QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    for (int combo = 0; combo < 4; ++combo) {
        QComboBox* box = m_c.Combo[static_cast<std::size_t>(combo)];
        if (watched == box || watched == box->lineEdit()) {
            // Taken here, the key neither reaches the other of the two (a second apply) nor the
            // combo box's own Enter handling, which may swap the text for a similar item.
            applyCombo(combo);
            return true;
        }
    }
    return false;
}

void Form1::onRowCheckToggled(int row) {
    std::vector<std::size_t> selected = selectedGridRows();
    m_partsList->editCells(
        [&](PartsList& rows) { propagateCheck(rows, static_cast<std::size_t>(row), selected); });
}

void Form1::gridLeftPress(int row) {
    m_pressedRow = row;
}

// Finishes a drag that gridLeftPress began by moving the pressed row to the row of the release. A
// release on the same row, or a negative row at either end, moves nothing.
void Form1::gridLeftRelease(int row) {
    if (m_pressedRow < 0 || row < 0 || row == m_pressedRow)
        return;
    const int pressed = m_pressedRow;
    // Selection and current row are noted by their old row numbers before editRows, because the
    // move changes which number belongs to which row.
    std::vector<char> wasSelected(static_cast<std::size_t>(m_partsList->rowCount()), 0);
    for (std::size_t r : selectedGridRows())
        wasSelected[r] = 1;
    int current = currentGridRow();
    RowOrigins origins;
    m_partsList->editRows([&](PartsList& rows) {
        moveRow(rows, static_cast<std::size_t>(pressed), static_cast<std::size_t>(row), &origins);
    });
    // Selection and focus stay with the rows they were on.
    std::vector<int> reselected;
    int newCurrent = -1;
    // origins maps new row numbers to old ones. With origins {1, 2, 0} and old row 0 current and
    // selected, the match comes at now = 2, so row 2 becomes current and is reselected.
    for (std::size_t now = 0; now < origins.size(); ++now) {
        int was = static_cast<int>(origins[now]);
        if (was == current)
            newCurrent = static_cast<int>(now);
        if (wasSelected[origins[now]])
            reselected.push_back(static_cast<int>(now));
    }
    // selectGridRows makes the first entry current, so the current row goes to the front; the
    // erase keeps it from being listed twice.
    if (newCurrent >= 0) {
        auto it = std::find(reselected.begin(), reselected.end(), newCurrent);
        if (it != reselected.end())
            reselected.erase(it);
        reselected.insert(reselected.begin(), newCurrent);
    }
    selectGridRows(reselected);
}

void Form1::gridRightPress(const QPoint& globalPos) {
    m_c.m_Tabulka->popup(globalPos);
}

void Form1::onPridat() {
    m_partsList->appendWith([](PartsList& rows) { addRow(rows); });
    m_c.ListView1->scrollTo(m_partsList->index(m_partsList->rowCount() - 1, 0));
    showRowCount();
}

void Form1::onSmazat() {
    int row = currentGridRow();
    if (m_partsList->rowCount() == 0 || row < 0)
        return;
    m_partsList->removeRowAt(row);
    showRowCount();
    // Renumbering comes after the removal so that it works on the remaining rows.
    m_partsList->editCells([](PartsList& rows) { renumberPositions(rows); });
}

} // namespace polozkar::ui
