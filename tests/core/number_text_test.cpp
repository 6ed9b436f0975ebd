#include "core/number_text.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace polozkar {
namespace {

TEST(LeadingNumber, ReadsTheLeadingNumberOfATypedText) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"2 ", 2},      {" 100 ", 100}, {"7.5x", 7.5},   {"12,5", 12},   {"1 5", 15},
        {"", 0},        {"1E3", 1000},  {"-2.5D1", -25}, {"\t3\n", 3},   {"+4", 4},
        {"- 6", -6},    {".5", 0.5},    {"5.", 5},       {"1.2.3", 1.2}, {"1e", 1},
        {"2d-1", 0.2},  {"1E+2x", 100}, {"abc", 0},      {"-", 0},       {"x1", 0},
        {"\r5", 0},     {"0012", 12},   {"3 .5", 3.5},   {"--1", 0},     {"1e-", 1},
        {"2 e 2", 200}, {"1e-400", 0},  {".", 0},        {"+.5e1", 5},   {"1e2.5", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value);
    }
}

// The parameter text's reading: the first "." or "," is the decimal separator, once; the rest
// of the leading-number reading stays, and a text with "." reads as with leadingNumber.
TEST(ParameterNumber, TakesPointOrCommaOnce) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12,5", 12.5},    {"12.5", 12.5},   {"2,5 ", 2.5},  {"1 2,5", 12.5}, {",5", 0.5},
        {"5,", 5},         {"1,2,3", 1.2},   {"1.2,3", 1.2}, {"1,2.3", 1.2},  {"-0,25", -0.25},
        {"1,5E1", 15},     {"2,5d-1", 0.25}, {",", 0},       {"abc", 0},      {"", 0},
        {"13,88x", 13.88}, {"1 5", 15},      {"+,5e1", 5},   {"3 ,5", 3.5},   {"1e2,5", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_DOUBLE_EQ(parameterNumber(c.text), c.value);
    }
    for (const char* text : {"2 ", "7.5x", "1.2.3", "-2.5D1", ".5", "1e-400", "x1", "\r5"})
        EXPECT_EQ(parameterNumber(text), leadingNumber(text)) << text;
}

TEST(NumberText, UnderAGivenSeparatorOnlyThatOneIsTheDecimalSeparator) {
    const struct {
        const char* text;
        const char* separator;
        std::optional<double> value;
    } cases[] = {
        {"13,88", ",", 13.88},        {" 6,8 ", ",", 6.8},
        {"13.88", ",", std::nullopt}, {"7", ",", 7},
        {"1,5e1", ",", 15},           {"1,2,3", ",", std::nullopt},
        {",", ",", std::nullopt},     {"13.88", ".", 13.88},
        {"13,88", ".", std::nullopt}, {"2\u066b5", "\u066b", 2.5},
        {"2.5", "", std::nullopt},    {"25", "", 25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readNumberText(c.text, c.separator), c.value)
            << testing::PrintToString(c.text) << " " << c.separator;
}

TEST(NumberText, WholeTextIsANumberOrNone) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"13.88", 13.88},
        {" 12 ", 12},
        {"\t-3\t", -3},
        {"1e3", 1000},
        {"1D3", 1000},
        {"2.5e-1", 0.25},
        {"+4", 4},
        {".5", 0.5},
        {"5.", 5},
        {"0E5", 0},
        {"-0", 0},
        {"1e-400", 0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12,5", std::nullopt},
        {"1 2", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1x", std::nullopt},
        {"\n1", std::nullopt},
        {"1e400", std::nullopt},
        {"0x10", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readNumberText(c.text), c.value) << testing::PrintToString(c.text);
}

TEST(ShortestNumberText, ShortestTextThatReadsBackTheSame) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {5, "5"},
        {2.5, "2.5"},
        {-0.125, "-0.125"},
        {13.88, "13.88"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "0"},
        {1e21, "1e+21"},
        {123456789, "123456789"},
        {1e-7, "1e-07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shortestNumberText(c.value), c.text) << c.text;
        EXPECT_EQ(readNumberText(shortestNumberText(c.value)), c.value) << c.text;
    }
    // A single keeps its own short form instead of the digits of its double.
    EXPECT_EQ(shortestNumberText(45296.13f), "45296.13");
    EXPECT_EQ(shortestNumberText(0.1f), "0.1");
    EXPECT_EQ(shortestNumberText(-0.0f), "0");
}

} // namespace
} // namespace polozkar
