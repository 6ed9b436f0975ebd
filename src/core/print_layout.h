#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace polozkar {

// Widths that fill AVAILABLE exactly. When the columns' widest texts (NATURAL) fit, each column
// keeps its own and the first (the name) takes what is left; otherwise the columns wider than a
// fair share are narrowed alike to share what the narrower ones leave (their texts wrap).
std::vector<int> fitColumnWidths(const std::vector<int>& natural, int available);

// The rows of one page: [first, end).
struct PageRows {
    std::size_t first = 0;
    std::size_t end = 0;
    bool operator==(const PageRows&) const = default;
};

// Rows as many as BODY height holds, page after page; a row taller than the body has a page of
// its own. An empty list is one page (the title block and the header alone).
std::vector<PageRows> paginate(const std::vector<int>& rowHeights, int body);

// "Strana 1 z 3": PAGE counted from 1.
std::string pageOfPages(std::size_t page, std::size_t count);

} // namespace polozkar
