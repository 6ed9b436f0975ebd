/*
 * Checks which cells are written when parts go into a table, either one part into a small table or
 * a whole list into a larger one. The table size decides whether a fill happens: the small table
 * must have one fixed size, the larger one needs seven columns and more rows than there are parts.
 * Sizes pass through the diameter rule on the way, and the fills are plain row numbers and cell
 * values that can be compared without a drawing.
 */
#include "core/table_fill.h"
#include "support/plan_walk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace polozkar {
namespace {

using test::partsRow;
using ::testing::ElementsAre;

// Just a D at the very start is replaced: DD gives one sign and a D, and a blank before the letter
// leaves the text alone.
TEST(DiameterRule, FirstLetterDInEitherCaseBecomesTheDiameterSign) {
    const struct {
        const char* size;
        const char* written;
    } cases[] = {
        {"D20", "\u00F8"
                "20"},
        {"d25", "\u00F8"
                "25"},
        {"D", "\u00F8"},
        {"DD", "\u00F8"
               "D"},
        {"25x40", "25x40"},
        {"", ""},
        {" D20", " D20"},
        {"\u00F8"
         "20",
         "\u00F8"
         "20"},
        {"\u010E20", "\u010E20"}, // Ď is not D
        {"R5 D3", "R5 D3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(withDiameterSign(c.size), c.written);
    }
}

TEST(OneRowFill, OnlyATableOfTwoRowsAndSixColumnsFits) {
    EXPECT_TRUE(fitsOneRowTable(2, 6));
    EXPECT_FALSE(fitsOneRowTable(2, 7));
    EXPECT_FALSE(fitsOneRowTable(3, 6));
    EXPECT_FALSE(fitsOneRowTable(1, 6));
    EXPECT_FALSE(fitsOneRowTable(2, 5));
}

// The cells are position, name, count, size, material and note; the sheet, 4 here, has no cell.
// The position becomes a number, so 0007 gives 7, while x and an empty text give 0.
TEST(OneRowFill, RowTwoGetsTheRowWithTheDiameterRule) {
    PlanRow fill = oneRowFill(partsRow("Hridel", "0007", "2", "4", "Ocel", "D25", "kalit"));
    EXPECT_EQ(fill.row, 2);
    EXPECT_THAT(fill.cells, ElementsAre(PlanValue(7.0), PlanValue("Hridel"), PlanValue("2"),
                                        PlanValue("\u00F8"
                                                  "25"),
                                        PlanValue("Ocel"), PlanValue("kalit")));
    EXPECT_EQ(oneRowFill(partsRow("a", "x", "", "", "", "25x40", "")).cells[3], PlanValue("25x40"));
    EXPECT_EQ(oneRowFill(partsRow("a", "x", "", "", "", "", "")).cells[0], PlanValue(0.0));
}

// The texts differ by row and by column, so a swapped cell shows. Part 1 has position 0010, which
// cannot be mistaken for its running number 1.
PartsList gridRows(int n) {
    PartsList rows;
    for (int k = 1; k <= n; ++k) {
        std::string s = std::to_string(k);
        rows.push_back(
            partsRow("Dil " + s, "00" + s + "0", "k" + s, "L" + s, "m" + s, "d" + s, "p" + s));
    }
    return rows;
}

// Each write as a readable line: "12: 1 | Dil 1 | ..." or "4: emptied".
std::vector<std::string> described(const std::vector<FillRow>& fill) {
    std::vector<std::string> out;
    for (const FillRow& r : fill) {
        std::string line = std::to_string(r.row) + ":";
        // An emptied row still carries seven empty texts, one for each column.
        if (r.emptied) {
            EXPECT_EQ(r.cells, std::vector<PlanValue>(7, std::string()));
            out.push_back(line + " emptied");
            continue;
        }
        for (const PlanValue& v : r.cells)
            line += " " + test::cellText(v);
        out.push_back(line);
    }
    return out;
}

// Parts go in from the bottom: with 12 rows part k lands in row 13 - k, so part 1 is in row 12 and
// part 8 in row 5. Rows 4 to 2 are emptied, and row 1 is not written.
TEST(PartsTableFill, TwelveRowsTakeEightPartsAndEmptyTheRest) {
    std::optional<std::vector<FillRow>> fill = partsTableFill(12, 7, gridRows(8));
    ASSERT_TRUE(fill);
    std::vector<std::string> expected;
    for (int k = 1; k <= 8; ++k) {
        std::string s = std::to_string(k);
        // The running number, not the position text.
        expected.push_back(std::to_string(13 - k) + ": " + s + " Dil " + s + " k" + s + " \u00F8" +
                           s + " m" + s + " p" + s + " L" + s);
    }
    for (int r : {4, 3, 2})
        expected.push_back(std::to_string(r) + ": emptied");
    EXPECT_EQ(described(*fill), expected);
}

TEST(PartsTableFill, ExactlyOneRowMoreThanTheGridEmptiesNothing) {
    std::optional<std::vector<FillRow>> fill = partsTableFill(4, 7, gridRows(3));
    ASSERT_TRUE(fill);
    EXPECT_THAT(described(*fill), ElementsAre("4: 1 Dil 1 k1 \u00F8"
                                              "1 m1 p1 L1",
                                              "3: 2 Dil 2 k2 \u00F8"
                                              "2 m2 p2 L2",
                                              "2: 3 Dil 3 k3 \u00F8"
                                              "3 m3 p3 L3"));
}

// Three parts need at least four rows, since row 1 takes no part, and seven columns. A table that
// fails either gives nullopt, not a partial fill.
TEST(PartsTableFill, WrongSizeTableIsNotFilled) {
    const struct {
        long rows;
        long columns;
    } cases[] = {{3, 7}, {1, 7}, {0, 7}, {10, 6}, {10, 8}, {10, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.columns);
        EXPECT_EQ(partsTableFill(c.rows, c.columns, gridRows(3)), std::nullopt);
    }
}

} // namespace
} // namespace polozkar
