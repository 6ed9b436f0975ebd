#include "core/grid_selection.h"

#include <gtest/gtest.h>

namespace polozkar {
namespace {

TEST(SelectionAfterMove, StaysOnTheRowsItWasOn) {
    using Rows = std::vector<std::size_t>;
    struct Case {
        const char* name;
        RowOrigins origins; // old index of the row now at each place
        GridSelection before;
        GridSelection after;
    };
    // B (row 1) dragged onto D (row 3): A C D B E.
    const RowOrigins bToD = {0, 2, 3, 1, 4};
    const Case cases[] = {
        {"selected and current rows follow", bToD, {Rows{1, 3, 4}, 1}, {Rows{2, 3, 4}, 3}},
        {"a current row that was not selected becomes selected",
         bToD,
         {Rows{4}, 2},
         {Rows{1, 4}, 1}},
        {"without a current row the first selected one is current",
         bToD,
         {Rows{1, 4}, {}},
         {Rows{3, 4}, 3}},
        {"nothing selected, nothing current", bToD, {}, {}},
        {"rows outside the grid are dropped", bToD, {Rows{7}, 9}, {}},
        {"an unchanged order keeps everything", {0, 1, 2}, {Rows{0, 2}, 2}, {Rows{0, 2}, 2}},
    };
    for (const Case& c : cases) {
        const GridSelection got = selectionAfterMove(c.origins, c.before);
        EXPECT_EQ(got.rows, c.after.rows) << c.name;
        EXPECT_EQ(got.current, c.after.current) << c.name;
    }
}

} // namespace
} // namespace polozkar
