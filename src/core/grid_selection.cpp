#include "core/grid_selection.h"

namespace polozkar {

GridSelection selectionAfterMove(const RowOrigins& origins, const GridSelection& before) {
    std::vector<char> wasSelected(origins.size(), 0);
    for (std::size_t r : before.rows)
        if (r < wasSelected.size())
            wasSelected[r] = 1;
    GridSelection after;
    for (std::size_t now = 0; now < origins.size(); ++now) {
        const std::size_t was = origins[now];
        const bool isCurrent = before.current && was == *before.current;
        if (isCurrent)
            after.current = now;
        if (isCurrent || (was < wasSelected.size() && wasSelected[was]))
            after.rows.push_back(now);
    }
    if (!after.current && !after.rows.empty())
        after.current = after.rows.front();
    return after;
}

} // namespace polozkar
