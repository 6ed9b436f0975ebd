#pragma once

#include "core/parts_row.h"

#include <bitset>
#include <cstddef>
#include <vector>

namespace polozkar {

// A set of grid columns.
using ColumnSet = std::bitset<ColumnCount>;

// A part found in both lists whose cells differ.
struct ChangedPart {
    std::size_t before = 0; // its row in the earlier table
    std::size_t now = 0;    // its row in the current grid
    ColumnSet columns;      // the cells that differ: the name only for a part paired by its
                            // position, the position only for one paired by its name
    bool operator==(const ChangedPart&) const = default;
};

// What changed from an earlier table to the current grid.
struct PartsComparison {
    std::vector<std::size_t> added;   // rows of the current grid, in grid order
    std::vector<std::size_t> removed; // rows of the earlier table, in its order
    std::vector<ChangedPart> changed; // in grid order
    bool operator==(const PartsComparison&) const = default;
};

// Pairs the rows of `before` and `now`: by name first (names that occur more than once are
// paired in their order), then the rows left by position ("Poz." read as a number where it is
// one, so 7 and 0007 are one position; an empty position pairs nothing), for parts that were
// renamed. A paired part is changed when its count, sheet, material, size or note differ, its
// name for a pair by position, or its position (as a number where it is one) for a pair by
// name: the drawing's balloons follow the positions. Rows left unpaired are added (in `now`)
// or removed (in `before`).
PartsComparison compareParts(const PartsList& before, const PartsList& now);

} // namespace polozkar
