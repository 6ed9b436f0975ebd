#include "ui/selected_rows.h"

#include <algorithm>

namespace polozkar::ui {

std::vector<std::size_t> wholeSelectedRows(const QItemSelection& selection, int rowCount,
                                           int columnCount) {
    std::vector<std::size_t> rows;
    if (rowCount <= 0 || columnCount <= 0)
        return rows;
    // Pieces may overlap (a selection put together by hand is not merged), so cells are marked
    // rather than counted.
    const auto width = static_cast<std::size_t>(columnCount);
    std::vector<char> marked(static_cast<std::size_t>(rowCount) * width, 0);
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent().isValid())
            continue;
        const int bottom = std::min(range.bottom(), rowCount - 1);
        const int right = std::min(range.right(), columnCount - 1);
        for (int r = std::max(range.top(), 0); r <= bottom; ++r)
            for (int c = std::max(range.left(), 0); c <= right; ++c)
                marked[static_cast<std::size_t>(r) * width + static_cast<std::size_t>(c)] = 1;
    }
    for (std::size_t r = 0; r < static_cast<std::size_t>(rowCount); ++r) {
        auto first = marked.begin() + static_cast<std::ptrdiff_t>(r * width);
        if (std::all_of(first, first + static_cast<std::ptrdiff_t>(width),
                        [](char m) { return m != 0; }))
            rows.push_back(r);
    }
    return rows;
}

} // namespace polozkar::ui
