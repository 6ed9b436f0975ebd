#include "core/occurrence_count_text.h"

#include <gtest/gtest.h>

namespace polozkar {
namespace {

TEST(OccurrenceCountText, GroupsTheDigitsAndTakesTheNounsForm) {
    const std::string nbsp = "\u00a0";
    const struct {
        std::size_t count;
        std::string text;
    } cases[] = {
        {0, "0 dílů"},
        {1, "1 díl"},
        {2, "2 díly"},
        {4, "4 díly"},
        {5, "5 dílů"},
        {21, "21 dílů"},
        {999, "999 dílů"},
        {1000, "1" + nbsp + "000 dílů"},
        {12345, "12" + nbsp + "345 dílů"},
        {1234567, "1" + nbsp + "234" + nbsp + "567 dílů"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(occurrenceCountText(c.count), c.text) << c.count;
}

} // namespace
} // namespace polozkar
