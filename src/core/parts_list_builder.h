#pragma once

#include "core/parts_row.h"
#include "core/tree.h"

#include <vector>

namespace polozkar {

struct PartsListBuild {
    PartsList rows;
    std::vector<SummaryRow> summary;
};

// One row per distinct name of a ticked part node, in the order of first occurrence; the count
// is the number of nodes of that name, ticked or not and of either kind.
PartsListBuild buildPartsList(const Tree& tree);

// The test rows "A" to "J" with positions 0001 to 0010.
PartsList generatorRows();

} // namespace polozkar
