#include "core/print_layout.h"

#include <gtest/gtest.h>
#include <numeric>

namespace polozkar {
namespace {

TEST(FitColumnWidths, FillsTheWidthNarrowingOnlyTheWideColumns) {
    struct Case {
        std::vector<int> natural;
        int available;
        std::vector<int> widths;
    };
    const Case cases[] = {
        {{30, 10, 10}, 100, {80, 10, 10}},           // room left: the name column takes it
        {{30, 10, 10}, 50, {30, 10, 10}},            // exactly fits
        {{200, 10, 10}, 100, {80, 10, 10}},          // one wide column takes what is left
        {{200, 10, 300, 10}, 100, {40, 10, 40, 10}}, // two wide ones share alike
        {{200, 10, 300}, 101, {46, 10, 45}},         // the odd unit to the first wide one
        {{90, 90, 90}, 100, {34, 33, 33}},           // all wide
        {{}, 100, {}},
        {{10, 10}, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available);
        const std::vector<int> widths = fitColumnWidths(c.natural, c.available);
        EXPECT_EQ(widths, c.widths);
        if (!widths.empty() && c.available > 0) {
            EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), c.available);
        }
    }
}

TEST(Paginate, FillsEachPageAndGivesATallRowAPageOfItsOwn) {
    struct Case {
        std::vector<int> heights;
        int body;
        std::vector<PageRows> pages;
    };
    const Case cases[] = {
        {{}, 100, {{0, 0}}},
        {{40, 40}, 100, {{0, 2}}},
        {{50, 50, 50}, 100, {{0, 2}, {2, 3}}}, // a page filled exactly
        {{60, 60, 60}, 100, {{0, 1}, {1, 2}, {2, 3}}},
        {{10, 300, 10}, 100, {{0, 1}, {1, 2}, {2, 3}}}, // too tall: alone, cut by the painter
        {{300}, 100, {{0, 1}}},
        {{30, 30, 30, 30, 30, 30, 30}, 100, {{0, 3}, {3, 6}, {6, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heights.size());
        EXPECT_EQ(paginate(c.heights, c.body), c.pages);
    }
}

TEST(PageOfPages, IsCzech) {
    EXPECT_EQ(pageOfPages(1, 3), "Strana 1 z 3");
    EXPECT_EQ(pageOfPages(12, 12), "Strana 12 z 12");
}

} // namespace
} // namespace polozkar
