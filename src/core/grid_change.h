#pragma once

#include "core/parts_row.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace polozkar {

// What one edit of the grid changed, holding only the side the grid does not hold now: the
// rows of one block taken out or put in, and single cells and checks of the rows kept. Swapping
// it with the grid takes the edit back; swapping again does it again. So its size follows what
// the edit changed, not the grid.
class GridChange {
public:
    GridChange() = default;

    // The grid now holds `after` and held `before`. Rows equal at the start and the end are
    // left out; the rows between are one block and the cells that differ.
    static GridChange between(const PartsList& before, const PartsList& after);
    // The grid now holds `after`, whose rows firstRow.. had the texts `before` in `column`.
    static GridChange ofColumn(Column column, std::size_t firstRow, std::vector<std::string> before,
                               const PartsList& after);

    bool empty() const {
        return m_blockInGrid == 0 && m_heldRows.empty() && m_cells.empty() && m_flips.empty();
    }
    // The number of rows changes, or whole rows are taken out and put in.
    bool movesRows() const { return m_blockInGrid != 0 || !m_heldRows.empty(); }
    // The texts it holds: one per cell, seven per row of the block (the check flags aside).
    std::size_t heldTexts() const { return m_cells.size() + ColumnCount * m_heldRows.size(); }
    // The rows a swap touches, in the grid as it stands after the edit (first > last: none).
    std::size_t firstRow() const { return m_firstRow; }
    std::size_t lastRow() const { return m_lastRow; }

    // Exchanges the held side with the grid's: an edit done is taken back, one taken back is
    // done again. The grid must be as the last swap (or the edit) left it.
    void swapWith(PartsList& rows);

private:
    // A cell of a kept row (its index in the grid after the edit) with the text not in the
    // grid.
    struct Cell {
        std::uint32_t row;
        std::uint8_t column;
        std::string text;
    };

    void addCell(std::size_t row, int column, std::string text);
    void addFlip(std::size_t row);
    void touch(std::size_t row);
    void swapBlock(PartsList& rows);
    void swapCells(PartsList& rows);

    std::size_t m_blockAt = 0;
    std::size_t m_blockInGrid = 0; // rows of the block the grid holds now
    PartsList m_heldRows;          // rows of the block the grid does not hold
    std::vector<Cell> m_cells;
    std::vector<std::uint32_t> m_flips; // kept rows whose check flag differs
    bool m_done = true;                 // the grid holds the state after the edit
    std::size_t m_firstRow = 1;
    std::size_t m_lastRow = 0;
};

} // namespace polozkar
