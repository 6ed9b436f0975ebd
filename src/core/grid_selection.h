#pragma once

#include "core/row_move.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace polozkar {

// The selected rows of a grid (ascending, each once) and its current (focused) row.
struct GridSelection {
    std::vector<std::size_t> rows;
    std::optional<std::size_t> current;
    bool operator==(const GridSelection&) const = default;
};

// The selection after the rows were reordered: it stays on the rows it was on. The current row
// is selected too; without one the first selected row becomes current.
GridSelection selectionAfterMove(const RowOrigins& origins, const GridSelection& before);

} // namespace polozkar
