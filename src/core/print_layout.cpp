#include "core/print_layout.h"

#include <algorithm>
#include <numeric>

namespace polozkar {

std::vector<int> fitColumnWidths(const std::vector<int>& natural, int available) {
    std::vector<int> widths(natural.size(), 0);
    if (natural.empty() || available <= 0)
        return widths;
    for (std::size_t i = 0; i < natural.size(); ++i)
        widths[i] = std::max(natural[i], 0);
    const long long total = std::accumulate(widths.begin(), widths.end(), 0LL);
    if (total <= available) {
        widths.front() += available - static_cast<int>(total);
        return widths;
    }
    // The narrowest columns first: one that fits its share keeps its width and leaves the rest
    // to the wider ones.
    std::vector<std::size_t> order(natural.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return widths[a] < widths[b]; });
    int left = available;
    std::size_t k = 0;
    for (; k < order.size(); ++k) {
        const int share = left / static_cast<int>(order.size() - k);
        if (widths[order[k]] > share)
            break;
        left -= widths[order[k]];
    }
    // The wide ones share alike; the odd units go to the first of them in column order.
    std::vector<std::size_t> wide(order.begin() + static_cast<std::ptrdiff_t>(k), order.end());
    std::sort(wide.begin(), wide.end());
    const int count = static_cast<int>(wide.size());
    for (int i = 0; i < count; ++i)
        widths[wide[static_cast<std::size_t>(i)]] = left / count + (i < left % count ? 1 : 0);
    return widths;
}

std::vector<PageRows> paginate(const std::vector<int>& rowHeights, int body) {
    std::vector<PageRows> pages;
    PageRows page;
    int used = 0;
    for (std::size_t row = 0; row < rowHeights.size(); ++row) {
        if (page.end > page.first && used + rowHeights[row] > body) {
            pages.push_back(page);
            page = PageRows{row, row};
            used = 0;
        }
        used += rowHeights[row];
        page.end = row + 1;
    }
    pages.push_back(page);
    return pages;
}

std::string pageOfPages(std::size_t page, std::size_t count) {
    return "Strana " + std::to_string(page) + " z " + std::to_string(count);
}

} // namespace polozkar
