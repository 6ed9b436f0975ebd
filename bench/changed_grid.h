#pragma once

#include "core/parts_row.h"
#include "sample_grid.h"

#include <cstddef>
#include <string>
#include <utility>

namespace polozkar::bench {

// The earlier table and the grid after a round of design changes, positions numbered anew:
// every 10th part recounted, every 100th part of the first half renamed (it keeps its
// position), every 100th part of the second half removed (the parts after it move up, so their
// positions change) and as many new parts at the end.
struct Lists {
    PartsList before;
    PartsList now;
};

inline Lists changedLists(std::size_t n) {
    Lists lists{bench::sampleGrid(n), {}};
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= n / 2 && i % 100 == 99)
            continue;
        PartsRow row = lists.before[i];
        if (i % 10 == 3)
            row.cells[ColCount] += "0";
        if (i < n / 2 && i % 100 == 7)
            row.cells[ColName] += " A";
        lists.now.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < lists.now.size(); ++i)
        lists.now[i].cells[ColPosition] = formatPosition(static_cast<long long>(i) + 1);
    const std::size_t removed = lists.before.size() - lists.now.size();
    for (std::size_t i = 0; i < removed; ++i) {
        PartsRow row;
        row.cells[ColName] = "Nova " + std::to_string(i);
        row.cells[ColPosition] = formatPosition(static_cast<long long>(lists.now.size()) + 1);
        row.cells[ColCount] = "1";
        lists.now.push_back(std::move(row));
    }
    return lists;
}

} // namespace polozkar::bench
