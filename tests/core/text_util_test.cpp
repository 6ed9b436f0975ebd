/*
 * Checks the small text helpers: positions with leading zeros, trimming, splitting, and comparing
 * without regard to letter case.
 */
#include "core/parts_row.h"
#include "core/text_util.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace polozkar {
namespace {

using ::testing::ElementsAre;

// The minus is not one of the four digits, so -3 gives -0003, and 12345 is not cut.
TEST(FormatPosition, AtLeastFourDigits) {
    const struct {
        long long n;
        const char* text;
    } cases[] = {{1, "0001"},      {12, "0012"}, {999, "0999"}, {1000, "1000"},
                 {12345, "12345"}, {0, "0000"},  {-3, "-0003"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatPosition(c.n), c.text) << c.n;
}

TEST(TextSplitting, SeparatorsAndBlanks) {
    // trimSpaces takes off spaces but leaves tabs and line ends; trimBlanks takes tabs as well.
    EXPECT_EQ(trimSpaces("  a\t \r\n  "), "a\t \r\n");
    EXPECT_EQ(trimSpaces("    "), "");
    EXPECT_EQ(trimBlanks(" \ta b\t "), "a b");
    // One separator more means one field more, so an empty text still has one field. Separators
    // are matched from the left: six bars split at the first five and leave one for the next
    // field.
    EXPECT_THAT(splitView("", "\t"), ElementsAre(""));
    EXPECT_THAT(splitView("a\t\tb\t", "\t"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(splitView("x||||||y", "|||||"), ElementsAre("x", "|y"));
    EXPECT_THAT(splitView("a\r\nb\nc\r\n", "\r\n"), ElementsAre("a", "b\nc", ""));
}

// One expected value serves all four helpers, as the added head and tail are set off by blanks and
// cannot complete a match. [ and { are 32 apart just like A and a, so folding without a check of
// the letter range would make them equal.
TEST(TextComparison, AsciiLetterCaseFolded) {
    const struct {
        const char* text;
        const char* other;
        bool equal;
    } cases[] = {
        {"Catia.application", "CATIA.Application", true},
        {"reorder_Sheets", "REORDER_SHEETS", true},
        {"", "", true},
        {"ab", "abc", false},
        // Only A-Z fold: neighbours of the letters and other bytes stay apart.
        {"@[", "`{", false},
        {"\xC4\x8C", "\xC4\x8D", false}, // "Č" and "č"
        {"\xC4\x8Cx", "\xC4\x8CX", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text) + "|" + c.other));
        EXPECT_EQ(equalsNoCase(c.text, c.other), c.equal);
        EXPECT_EQ(startsWithNoCase(std::string(c.text) + " tail", c.other), c.equal);
        EXPECT_EQ(containsNoCase(std::string("head ") + c.text + " tail", c.other), c.equal);
        EXPECT_EQ(lowerAscii(c.text) == lowerAscii(c.other), c.equal);
    }
    EXPECT_FALSE(equalsNoCase("abc", "ab"));
    EXPECT_TRUE(startsWithNoCase("CATIA V5 - [Product1]", "catia"));
    EXPECT_FALSE(startsWithNoCase("CAT", "catia"));
    EXPECT_TRUE(containsNoCase("Product1.CATProduct", ".catproduct"));
    EXPECT_FALSE(containsNoCase("Product1.CATPart", ".catproduct"));
    EXPECT_TRUE(containsNoCase("x", ""));
    EXPECT_EQ(lowerAscii("SetCellString \xC4\x8C@Z[`"), "setcellstring \xC4\x8C@z[`");
}

} // namespace
} // namespace polozkar
