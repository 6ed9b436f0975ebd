#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace polozkar {

// Where the rows came from after a reorder: from[i] is the old index of the row now at i.
// The views use it to keep selection and focus on the same rows.
using RowOrigins = std::vector<std::size_t>;

// The indices 0 .. count-1, stably sorted by less over indices.
template <typename Less> RowOrigins stableOrder(std::size_t count, Less less) {
    RowOrigins order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), less);
    return order;
}

// Moves the rows into order (order[i] is the old index of the row that goes to i).
template <typename Row> void applyOrder(std::vector<Row>& rows, const RowOrigins& order) {
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (std::size_t from : order)
        sorted.push_back(std::move(rows[from]));
    rows = std::move(sorted);
}

// The keys of a drag by sort keys: every row's key gets "2" appended, and the moved row takes
// the target's key followed by "1" when it is to land directly before the target or "3" for
// directly after it. Sorted once by these keys the moved row sits beside the target.
void markMoveKeys(std::span<std::string> keys, std::size_t moved, std::size_t target,
                  bool landBefore);

// Stable order of the keys as text (byte order).
RowOrigins orderByKeys(std::span<const std::string> keys);

} // namespace polozkar
