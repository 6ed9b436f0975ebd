#include "core/pick_list_union.h"

#include <gtest/gtest.h>

namespace polozkar {
namespace {

using Items = std::vector<std::string>;

TEST(PickListUnion, OursInOurOrderThenTheirsThatOursLacks) {
    struct Case {
        Items ours, theirs, merged;
    };
    const Case cases[] = {
        {{"A", "B"}, {"A", "B"}, {"A", "B"}},
        {{"A", "B"}, {}, {"A", "B"}},
        {{}, {"A"}, {"A"}},
        {{"A", "B"}, {"C", "B", "D"}, {"A", "B", "C", "D"}},
        // Exact comparison, as the list grows; our duplicates stay, theirs come once.
        {{"A", "A"}, {"a", "A ", "a"}, {"A", "A", "a", "A "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unionOfPickLists(c.ours, c.theirs), c.merged);
}

} // namespace
} // namespace polozkar
