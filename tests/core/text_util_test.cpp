#include "core/parts_row.h"
#include "core/text_util.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace polozkar {
namespace {

using ::testing::ElementsAre;

TEST(LeadingNumber, ReadsTheLeadingNumberOfATypedText) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"2 ", 2},     {" 100 ", 100},  {"7.5x", 7.5}, {"12,5", 12},  {"1 5", 15},    {"", 0},
        {"1E3", 1000}, {"-2.5D1", -25}, {"\t3\n", 3},  {"+4", 4},     {"- 6", -6},    {".5", 0.5},
        {"5.", 5},     {"1.2.3", 1.2},  {"1e", 1},     {"2d-1", 0.2}, {"1E+2x", 100}, {"abc", 0},
        {"-", 0},      {"x1", 0},       {"\r5", 0},    {"0012", 12},  {"3 .5", 3.5},  {"--1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value);
    }
}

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
    EXPECT_EQ(trimSpaces("  a\t \r\n  "), "a\t \r\n");
    EXPECT_EQ(trimSpaces("    "), "");
    EXPECT_EQ(trimBlanks(" \ta b\t "), "a b");
    EXPECT_THAT(splitView("", "\t"), ElementsAre(""));
    EXPECT_THAT(splitView("a\t\tb\t", "\t"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(splitView("x||||||y", "|||||"), ElementsAre("x", "|y"));
    EXPECT_THAT(splitView("a\r\nb\nc\r\n", "\r\n"), ElementsAre("a", "b\nc", ""));
}

TEST(TextComparison, LetterCaseFolded) {
    EXPECT_TRUE(startsWithNoCase("CATIA V5 - [Product1]", "catia"));
    EXPECT_FALSE(startsWithNoCase("CAT", "catia"));
    EXPECT_TRUE(containsNoCase("Product1.CATProduct", ".catproduct"));
    EXPECT_FALSE(containsNoCase("Product1.CATPart", ".catproduct"));
    EXPECT_TRUE(containsNoCase("x", ""));
}

TEST(FormatNumber, ShortestDecimalForm) {
    EXPECT_EQ(formatNumber(5), "5");
    EXPECT_EQ(formatNumber(2.5), "2.5");
    EXPECT_EQ(formatNumber(-0.125), "-0.125");
    EXPECT_EQ(formatNumber(13.88), "13.88");
}

} // namespace
} // namespace polozkar
