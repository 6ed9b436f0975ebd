#include "core/comparison_lines.h"
#include "core/comparison_text.h"
#include "core/parts_comparison.h"
#include "support/comparison_brief.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace polozkar {
namespace {

using test::brief;

using ::testing::ElementsAre;

// A row from "name|position|count|sheet|material|size|note"; missing cells stay empty.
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

struct Case {
    const char* what;
    std::vector<std::string> before;
    std::vector<std::string> now;
    const char* expected;
};

class ComparePartsTest : public ::testing::TestWithParam<Case> {};

TEST_P(ComparePartsTest, FindsWhatChanged) {
    const Case& c = GetParam();
    EXPECT_EQ(brief(compareParts(rows(c.before), rows(c.now))), c.expected) << c.what;
}

const Case kCases[] = {
    {"nothing on either side", {}, {}, ""},
    {"the same list",
     {"A|0001|2", "B|0002|1|2|S235|40x40|kalit"},
     {"A|0001|2", "B|0002|1|2|S235|40x40|kalit"},
     ""},
    {"rows moved and renumbered: the balloons follow the new positions",
     {"A|0001|1", "B|0002|1", "C|0003|1"},
     {"C|0001|1", "A|0002|1", "B|0003|1"},
     "2>0:1 0>1:1 1>2:1"},
    {"a position written otherwise is the same", {"A|7|1", "B| |1"}, {"A|0007|1", "B||1"}, ""},
    {"a position emptied or given", {"A|0001", "B|"}, {"A|", "B|0002"}, "0>0:1 1>1:1"},
    {"a position that is no number", {"A|A1"}, {"A|A2"}, "0>0:1"},
    {"a part at the end of the grid",
     {"A|0001", "B|0002"},
     {"A|0001", "B|0002", "Novy|0003|1"},
     "+2"},
    {"a part deleted in the middle: the parts after it renumbered",
     {"A|0001", "B|0002", "C|0003"},
     {"A|0001", "C|0002"},
     "-1 2>1:1"},
    {"everything else replaced", {"A|0001", "B|0002"}, {"X|0003", "Y|0004"}, "+0 +1 -0 -1"},
    {"the count", {"A|0001|2"}, {"A|0001|3"}, "0>0:2"},
    {"sheet, material, size and note",
     {"A|0001|1|2|S235|40x40|"},
     {"A|0001|1|3|S355|40x50|kalit"},
     "0>0:3,4,5,6"},
    {"an added blank counts", {"A|0001|1||S235"}, {"A|0001|1||S235 "}, "0>0:4"},
    {"letter case counts", {"A|0001|1||s235"}, {"A|0001|1||S235"}, "0>0:4"},
    {"changed parts follow the grid's order",
     {"A|0001|1", "B|0002|1"},
     {"B|0001|2", "A|0002|2"},
     "1>0:1,2 0>1:1,2"},
    {"renamed in place: paired by position",
     {"A|0001|1", "B|0002|1"},
     {"A|0001|1", "B2|0002|1"},
     "1>1:0"},
    {"renamed and recounted", {"A|0001|1", "B|0002|1"}, {"A|0001|1", "B2|0002|4"}, "1>1:0,2"},
    {"renamed and moved: nothing to pair it with",
     {"A|0001", "B|0002", "C|0003"},
     {"A|0001", "C|0002", "B2|0003"},
     "+2 -1 2>1:1"},
    {"7 read back from a drawing is position 0007", {"Stary|7|1"}, {"Novy|0007|1"}, "0>0:0"},
    {"positions that are no numbers pair as written", {"Stary|A1"}, {"Novy|A1"}, "0>0:0"},
    {"empty positions pair nothing", {"Stary||1"}, {"Novy||1"}, "+0 -0"},
    {"blank positions pair nothing", {"Stary| |1"}, {"Novy| |1"}, "+0 -0"},
    {"only rows left by the names pair by position",
     {"A|0001", "B|0002"},
     {"C|0001", "A|0002"},
     "+0 -1 0>1:1"},
    {"a name twice: paired in order",
     {"Novy|0001|1", "Novy|0002|2"},
     {"Novy|0001|1", "Novy|0002|3", "Novy|0003|1"},
     "+2 1>1:2"},
    {"a name twice before, once now", {"Novy|0001|1", "Novy|0002|2"}, {"Novy|0001|2"}, "-1 0>0:2"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ComparePartsTest, ::testing::ValuesIn(kCases));

TEST(ComparePartsTest, CheckBoxAloneIsNoChange) {
    PartsList before = rows({"A|0001|1"});
    PartsList now = before;
    now[0].checked = true;
    EXPECT_EQ(brief(compareParts(before, now)), "");
}

TEST(DescribeComparisonTest, NamesEachPartAndWhatChanged) {
    const PartsList before = rows({"Hridel|1|2|2|11 373|D20|", "Kolik|2|4", "Stary|3|1"});
    const PartsList now =
        rows({"Hridel|0001|3|2|11 373|D25|", "Kolik|0002|4", "Novy|0003|1", "Matice||8"});
    const PartsComparison comparison = compareParts(before, now);
    const ComparisonText text = describeComparison(comparison, before, now);
    EXPECT_THAT(text.added, ElementsAre("Matice"));
    EXPECT_THAT(text.removed, ElementsAre());
    EXPECT_THAT(text.changed,
                ElementsAre("Hridel (Poz. 0001): kusů „2“ → „3“; Velikost „D20“ → „D25“",
                            "Novy (Poz. 0003): Jmeno „Stary“ → „Novy“"));
    EXPECT_EQ(comparisonStatus(comparison), "Porovnani ok: pridano 1, odebrano 0, zmeneno 2");

    const ComparisonText back = describeComparison(compareParts(now, before), now, before);
    EXPECT_THAT(back.removed, ElementsAre("Matice"));
}

TEST(DescribeComparisonTest, RenumberedPartShowsBothPositions) {
    const PartsList before = rows({"Kolik|0002|4", "Hridel|0004|1|3"});
    const PartsList now = rows({"Hridel|0002|1|2", "Kolik|0003|4"});
    const ComparisonText text = describeComparison(compareParts(before, now), before, now);
    EXPECT_THAT(text.changed,
                ElementsAre("Hridel (Poz. 0002): Poz. „0004“ → „0002“; List „3“ → „2“",
                            "Kolik (Poz. 0003): Poz. „0002“ → „0003“"));
}

// The lines made one at a time are those of the whole description, with the grid rows
// they name; the longest is found by characters, not bytes.
TEST(ComparisonLinesTest, MakesTheLinesOfTheDescriptionOneByOne) {
    const PartsList before = rows({"Hridel|0001|2", "Kolik|0002|4", "Stary|0003|1", "Pero|0004"});
    const PartsList now = rows({"Kolik|0001|5||Ocel", "Hridel|0002|2", "Šroub čočkový|0003|1",
                                "Čččččččččč|0004", "Pero|0005", "Novy dlouhy xy|0006"});
    const ComparisonText text = describeComparison(compareParts(before, now), before, now);
    const ComparisonLines lines(before, now);
    EXPECT_EQ(lines.comparison(), compareParts(before, now));
    EXPECT_EQ(lines.before(), before);
    const std::pair<ComparisonLines::List, const std::vector<std::string>*> lists[] = {
        {ComparisonLines::Added, &text.added},
        {ComparisonLines::Removed, &text.removed},
        {ComparisonLines::Changed, &text.changed}};
    for (const auto& [list, expected] : lists) {
        ASSERT_EQ(lines.count(list), expected->size()) << list;
        for (std::size_t i = 0; i < expected->size(); ++i)
            EXPECT_EQ(lines.line(list, i), (*expected)[i]) << list;
    }
    EXPECT_THAT(text.added, ElementsAre("Čččččččččč (Poz. 0004)", "Novy dlouhy xy (Poz. 0006)"));
    EXPECT_THAT(text.removed, ElementsAre());
    EXPECT_EQ(text.changed.size(), 4u);
    EXPECT_EQ(lines.gridRow(ComparisonLines::Added, 1), 5u);
    EXPECT_EQ(lines.gridRow(ComparisonLines::Changed, 3), 4u);
    // 21 characters in 31 bytes, then 26 in 26.
    EXPECT_EQ(lines.longestLine(ComparisonLines::Added), 1u);
    EXPECT_EQ(lines.longestLine(ComparisonLines::Changed), 0u);
    EXPECT_EQ(lines.longestLine(ComparisonLines::Removed), std::nullopt);
}

TEST(ComparisonLinesTest, LengthsCountCharacters) {
    const PartsList before = rows({"Kolik|0002|4||", "Stary|0003"});
    const PartsList now = rows({"Kolik|0001|5||Ocel čistá", "Šroub|0003"});
    const PartsComparison comparison = compareParts(before, now);
    ASSERT_EQ(comparison.changed.size(), 2u);
    const ChangedPart& kolik = comparison.changed[0];
    const ChangedPart& sroub = comparison.changed[1];
    EXPECT_EQ(
        changeLine(kolik, before[0], now[0]),
        "Kolik (Poz. 0001): Poz. „0002“ → „0001“; kusů „4“ → „5“; Material „“ → „Ocel čistá“");
    EXPECT_EQ(changeLineLength(kolik, before[0], now[0]), 83u);
    EXPECT_EQ(changeLineLength(sroub, before[1], now[1]), 42u);
    EXPECT_EQ(partLabelLength(now[1]), 17u);
    EXPECT_EQ(partLabelLength(rows({"Šroub|"})[0]), 5u);
}

} // namespace
} // namespace polozkar
