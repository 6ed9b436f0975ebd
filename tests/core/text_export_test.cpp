/*
 * Checks the texts placed for one parts row: their order, places and font, and how the position is
 * written.
 */
#include "core/text_export.h"
#include "support/plan_walk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar {
namespace {

using test::partsRow;
using ::testing::ElementsAre;

// The sheet, 4 here, gets no text, D20 keeps its D, and the empty note still takes its place at
// 160.
TEST(RowTexts, SixTextsSideBySideWithoutTheDiameterRule) {
    RowTexts t = rowTexts(partsRow("Hridel", "0012", "2", "4", "Ocel", "D20", ""));
    EXPECT_THAT(t.texts, ElementsAre(PlacedText{" 12", 100, 100}, PlacedText{"Hridel", 120, 100},
                                     PlacedText{"2", 130, 100}, PlacedText{"D20", 140, 100},
                                     PlacedText{"Ocel", 150, 100}, PlacedText{"", 160, 100}));
    EXPECT_EQ(t.fontName, "Arial (TrueType)");
    EXPECT_EQ(t.fontSize, 3.5);
}

// The position is read as far as it makes a number, so 12,5 gives 12 and abc gives 0. From zero up
// a blank stands where the minus would be, and -0 counts as zero.
TEST(RowTexts, PositionIsTheNumberWithALeadingBlankFromZeroUp) {
    const struct {
        const char* position;
        const char* text;
    } cases[] = {
        {"0007", " 7"},  {"-3", "-3"},    {"", " 0"},   {"abc", " 0"},
        {"2.5", " 2.5"}, {"12,5", " 12"}, {"-0", " 0"}, {"-0.25", "-0.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(rowTexts(partsRow("a", c.position, "", "", "", "", "")).texts[0].text, c.text);
    }
}

} // namespace
} // namespace polozkar
