/*
 * Checks how a text is read as a yes or no value, with no value for text that is neither a known
 * word nor a number, and that the written words read back.
 */
#include "storage/boolean_text.h"

#include <gtest/gtest.h>

namespace polozkar {
namespace {

struct BooleanCase {
    std::string_view text;
    std::optional<bool> value;
};

TEST(BooleanText, WordsInAnyCaseAndNumbers) {
    // A number is true unless it is zero: "0.5" is true without rounding and "0E5" is false, while
    // "1e" lacks its exponent digits and gives no value.
    const BooleanCase cases[] = {
        {"True", true},        {"False", false},
        {"true", true},        {"FALSE", false},
        {"tRuE", true},        {" True ", true},
        {"Pravda", true},      {"NEPRAVDA", false},
        {"0", false},          {"5", true},
        {"-1", true},          {"+0", false},
        {"0.0", false},        {"0.5", true},
        {".5", true},          {"1e3", true},
        {"0E5", false},        {"x", std::nullopt},
        {"", std::nullopt},    {"   ", std::nullopt},
        {"Tru", std::nullopt}, {"True1", std::nullopt},
        {"1x", std::nullopt},  {"1e", std::nullopt},
        {".", std::nullopt},   {"-", std::nullopt},
        {"1 0", std::nullopt}, {"Ano", std::nullopt},
    };
    // The quotes in the message make empty and blank cases visible.
    for (const BooleanCase& c : cases)
        EXPECT_EQ(parseBooleanText(c.text), c.value) << '"' << c.text << '"';
}

TEST(BooleanText, WrittenWordsReadBack) {
    EXPECT_EQ(booleanWord(true), "True");
    EXPECT_EQ(booleanWord(false), "False");
    EXPECT_EQ(parseBooleanText(booleanWord(true)), true);
    EXPECT_EQ(parseBooleanText(booleanWord(false)), false);
}

} // namespace
} // namespace polozkar
