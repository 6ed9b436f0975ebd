#include "core/grid_change.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace polozkar {

namespace {

std::size_t commonPrefix(const PartsList& a, const PartsList& b) {
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t p = 0;
    while (p < n && a[p] == b[p])
        ++p;
    return p;
}

// Common rows at the end, leaving the first `prefix` rows of both alone.
std::size_t commonSuffix(const PartsList& a, const PartsList& b, std::size_t prefix) {
    const std::size_t n = std::min(a.size(), b.size()) - prefix;
    std::size_t s = 0;
    while (s < n && a[a.size() - 1 - s] == b[b.size() - 1 - s])
        ++s;
    return s;
}

} // namespace

GridChange GridChange::between(const PartsList& before, const PartsList& after) {
    GridChange change;
    const std::size_t prefix = commonPrefix(before, after);
    const std::size_t suffix = commonSuffix(before, after, prefix);
    const std::size_t oldMiddle = before.size() - prefix - suffix;
    const std::size_t newMiddle = after.size() - prefix - suffix;
    // A row count that differs is one block at the start of the middle: what one added or
    // deleted row gives, however the rows behind it were renumbered.
    change.m_blockAt = prefix;
    std::size_t oldKept = prefix; // the first kept row behind the block, before and after
    std::size_t newKept = prefix;
    if (oldMiddle > newMiddle) {
        const auto from = before.begin() + static_cast<std::ptrdiff_t>(prefix);
        change.m_heldRows.assign(from, from + static_cast<std::ptrdiff_t>(oldMiddle - newMiddle));
        oldKept += oldMiddle - newMiddle;
    } else {
        change.m_blockInGrid = newMiddle - oldMiddle;
        newKept += newMiddle - oldMiddle;
    }
    for (std::size_t i = 0; i < std::min(oldMiddle, newMiddle); ++i) {
        const PartsRow& was = before[oldKept + i];
        const PartsRow& is = after[newKept + i];
        for (int c = 0; c < ColumnCount; ++c)
            if (was.cells[static_cast<std::size_t>(c)] != is.cells[static_cast<std::size_t>(c)])
                change.addCell(newKept + i, c, was.cells[static_cast<std::size_t>(c)]);
        if (was.checked != is.checked)
            change.addFlip(newKept + i);
    }
    if (change.movesRows()) {
        change.m_firstRow = prefix;
        change.m_lastRow = after.empty() ? 0 : after.size() - 1;
    }
    return change;
}

GridChange GridChange::ofColumn(Column column, std::size_t firstRow,
                                std::vector<std::string> before, const PartsList& after) {
    GridChange change;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[firstRow + i].cells[static_cast<std::size_t>(column)])
            change.addCell(firstRow + i, column, std::move(before[i]));
    return change;
}

void GridChange::addCell(std::size_t row, int column, std::string text) {
    m_cells.push_back(
        {static_cast<std::uint32_t>(row), static_cast<std::uint8_t>(column), std::move(text)});
    touch(row);
}

void GridChange::addFlip(std::size_t row) {
    m_flips.push_back(static_cast<std::uint32_t>(row));
    touch(row);
}

void GridChange::touch(std::size_t row) {
    const bool first = m_firstRow > m_lastRow;
    m_firstRow = first ? row : std::min(m_firstRow, row);
    m_lastRow = first ? row : std::max(m_lastRow, row);
}

void GridChange::swapWith(PartsList& rows) {
    // The cells' rows are counted in the grid after the edit: they are swapped while the grid
    // is in that state.
    if (m_done) {
        swapCells(rows);
        swapBlock(rows);
    } else {
        swapBlock(rows);
        swapCells(rows);
    }
    m_done = !m_done;
}

void GridChange::swapBlock(PartsList& rows) {
    const auto at = rows.begin() + static_cast<std::ptrdiff_t>(m_blockAt);
    const auto end = at + static_cast<std::ptrdiff_t>(m_blockInGrid);
    PartsList takenOut(std::make_move_iterator(at), std::make_move_iterator(end));
    const auto gap = rows.erase(at, end);
    rows.insert(gap, std::make_move_iterator(m_heldRows.begin()),
                std::make_move_iterator(m_heldRows.end()));
    m_blockInGrid = m_heldRows.size();
    m_heldRows = std::move(takenOut);
}

void GridChange::swapCells(PartsList& rows) {
    for (Cell& cell : m_cells)
        std::swap(rows[cell.row].cells[cell.column], cell.text);
    for (std::uint32_t row : m_flips)
        rows[row].checked = !rows[row].checked;
}

} // namespace polozkar
