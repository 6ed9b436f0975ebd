#include "core/list_rebuild.h"
#include "support/comparison_brief.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace polozkar {
namespace {

using test::brief;

// A row from "name|position|count|sheet|material|size|note", checked when it has a sheet;
// missing cells stay empty.
PartsRow row(const std::string& cells) {
    PartsRow r;
    std::istringstream in(cells);
    std::string cell;
    for (std::size_t c = 0; c < ColumnCount && std::getline(in, cell, '|'); ++c)
        r.cells[c] = cell;
    r.checked = !r.cells[ColSheet].empty();
    return r;
}

PartsList rows(const std::vector<std::string>& lines) {
    PartsList out;
    for (const std::string& line : lines)
        out.push_back(row(line));
    return out;
}

std::string text(const PartsRow& r) {
    std::string out = r.checked ? "[x] " : "";
    for (std::size_t c = 0; c < ColumnCount; ++c)
        out += (c ? "|" : "") + r.cells[c];
    return out;
}

struct Case {
    const char* what;
    std::vector<std::string> earlier;
    std::vector<std::string> built;
    std::vector<std::string> expected; // as text() writes them
    const char* comparison;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

class CarryOverTest : public ::testing::TestWithParam<Case> {};

TEST_P(CarryOverTest, KeepsTheWorkOfPartsOfTheSameName) {
    const Case& c = GetParam();
    const ListRebuild result = carryOverWork(rows(c.earlier), rows(c.built));
    std::vector<std::string> got;
    for (const PartsRow& r : result.rows)
        got.push_back(text(r));
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(brief(result.comparison), c.comparison);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CarryOverTest,
    ::testing::Values(
        Case{"same name found: material, size, note and tick kept, count from the build",
             {"A|0001|2|2|S235|M8|lak"},
             {"A|0001|3"},
             {"[x] A|0001|3|2|S235|M8|lak"},
             "0>0:2"},
        Case{"nothing moved: nothing changed",
             {"A|0001|1||S235", "B|0002|4"},
             {"A|0001|1", "B|0002|4"},
             {"A|0001|1||S235||", "B|0002|4||||"},
             ""},
        Case{"a new part: empty work, marked as added",
             {"A|0001|1||S235"},
             {"A|0001|1", "N|0002|5"},
             {"A|0001|1||S235||", "N|0002|5||||"},
             "+1"},
        Case{"a part that left is removed, the others move up",
             {"A|0001|1|2|S235", "B|0002|1|3|Al", "C|0003|1||Cu"},
             {"A|0001|1", "C|0002|1"},
             {"[x] A|0001|1|2|S235||", "C|0002|1||Cu||"},
             "-1 2>1:1"},
        Case{"the sheet numbers follow the ticks in the new order",
             {"A|0001|1|2", "B|0002|1|3"},
             {"B|0001|1", "A|0002|1"},
             {"[x] B|0001|1|2|||", "[x] A|0002|1|3|||"},
             "1>0:1,3 0>1:1,3"},
        Case{"a name twice in the earlier list: the first gives its work, the second left",
             {"A|0001|1||S235", "A|0002|1|2|Al"},
             {"A|0001|2"},
             {"A|0001|2||S235||"},
             "-1 0>0:2"},
        Case{"typed counts and sheets give way to the build's",
             {"A|0001|99|7"},
             {"A|0001|1"},
             {"[x] A|0001|1|2|||"},
             "0>0:2,3"},
        Case{"names compared exactly: case and blanks count",
             {"part 1|0001|1||S235", "Part 1 |0002|1||Al"},
             {"Part 1|0001|1"},
             {"Part 1|0001|1||||"},
             "+0 -0 -1"},
        Case{"an empty earlier list: every part is new",
             {},
             {"A|0001|1", "B|0002|2"},
             {"A|0001|1||||", "B|0002|2||||"},
             "+0 +1"},
        Case{
            "an empty build: every earlier part left", {"A|0001|1", "B|0002|2"}, {}, {}, "-0 -1"}));

} // namespace
} // namespace polozkar
