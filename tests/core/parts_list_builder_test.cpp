#include "core/parts_list_builder.h"
#include "core/tree_text.h"
#include "support/tree_text_builder.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace polozkar {
namespace {

using test::built;
using test::treeText;

// Name, position and count of one row.
struct Listed {
    std::string name;
    std::string position;
    std::string count;
    bool operator==(const Listed&) const = default;
    friend void PrintTo(const Listed& l, std::ostream* os) {
        *os << "{" << l.name << ", " << l.position << ", " << l.count << "}";
    }
};

std::vector<Listed> listed(const PartsListBuild& b) {
    std::vector<Listed> out;
    for (const PartsRow& r : b.rows)
        out.push_back({r.name(), r.cells[ColPosition], r.cells[ColCount]});
    return out;
}

// The summary repeats name and count of every row, in the same order.
void expectSummaryMatches(const PartsListBuild& b) {
    ASSERT_EQ(b.summary.size(), b.rows.size());
    for (std::size_t i = 0; i < b.rows.size(); ++i)
        EXPECT_EQ(b.summary[i], (SummaryRow{b.rows[i].name(), b.rows[i].cells[ColCount]}));
}

TEST(BuildPartsList, SampleGivesFourRows) {
    const PartsListBuild b = buildPartsList(built(sampleTreeText()));
    EXPECT_EQ(listed(b), (std::vector<Listed>{{"Part 77", "0001", "1"},
                                              {"Part 46", "0002", "9"},
                                              {"Part 12", "0003", "9"},
                                              {"Part 87", "0004", "8"}}));
    expectSummaryMatches(b);
    for (const PartsRow& r : b.rows) {
        EXPECT_FALSE(r.checked);
        for (Column c : {ColSheet, ColMaterial, ColSize, ColNote})
            EXPECT_EQ(r.cells[c], "");
    }
}

TEST(BuildPartsList, UntickedProduct22KeepsItsCountsButNotItsOrder) {
    Tree tree = built(sampleTreeText());
    tree.spreadTick(5, false); // the first Product2.2
    const PartsListBuild b = buildPartsList(tree);
    EXPECT_EQ(listed(b), (std::vector<Listed>{{"Part 77", "0001", "1"},
                                              {"Part 46", "0002", "9"},
                                              {"Part 87", "0003", "8"},
                                              {"Part 12", "0004", "9"}}));
    expectSummaryMatches(b);
}

TEST(BuildPartsList, UntickedRootGivesNoRows) {
    Tree tree = built(sampleTreeText());
    tree.spreadTick(0, false);
    const PartsListBuild b = buildPartsList(tree);
    EXPECT_TRUE(b.rows.empty());
    EXPECT_TRUE(b.summary.empty());
    EXPECT_TRUE(buildPartsList(Tree{}).rows.empty());
}

struct ListCase {
    const char* what;
    std::string text;
    std::vector<int> untick; // nodes unticked (with their subtrees) before listing
    std::vector<Listed> rows;
};

TEST(BuildPartsList, RowsAndCounts) {
    const ListCase cases[] = {
        {"case and trailing blanks make different names",
         treeText({"0/R", "1/Part 12/R", "1/part 12/R", "1/Part 12 /R", "1/Part 12/R"}),
         {},
         {{"Part 12", "0001", "2"}, {"part 12", "0002", "1"}, {"Part 12 ", "0003", "1"}}},
        {"an assembly of the same name counts too",
         treeText({"0/R", "1/S/R/R|||||S*1*", "2/P/R|||||S*1*", "1/S/R", "1/R/R"}),
         {},
         {{"P", "0001", "1"}, {"S", "0002", "2"}, {"R", "0003", "2"}}},
        {"assemblies alone make no rows",
         treeText({"0/R", "1/S/R/R|||||S*1*", "2/T/R|||||S*1*/R|||||S*1*|||||T*2*"}),
         {},
         {}},
        {"occurrences under an unticked sub-assembly still count",
         treeText({"0/R", "1/S/R/R|||||S*1*", "2/P/R|||||S*1*", "2/P/R|||||S*1*",
                   "1/T/R/R|||||T*2*", "2/P/R|||||T*2*"}),
         {1},
         {{"P", "0001", "3"}}},
        {"a name only under unticked nodes gives no row",
         treeText({"0/R", "1/S/R/R|||||S*1*", "2/Only/R|||||S*1*", "1/P/R"}),
         {1},
         {{"P", "0001", "1"}}},
        {"unticked part node whose namesake elsewhere is ticked",
         treeText({"0/R", "1/P/R", "1/S/R/R|||||S*1*", "2/P/R|||||S*1*"}),
         {1},
         {{"P", "0001", "2"}}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        Tree tree = built(c.text);
        for (int i : c.untick)
            tree.spreadTick(i, false);
        const PartsListBuild b = buildPartsList(tree);
        EXPECT_EQ(listed(b), c.rows);
        expectSummaryMatches(b);
    }
}

TEST(BuildPartsList, TenthRowGetsPosition0010) {
    std::string text = treeText({"0/R"});
    for (int i = 1; i <= 12; ++i)
        zapsat(text, "1\tP" + std::to_string(i) + "\tR");
    zapsat(text, "1\tP10\tR");
    const PartsListBuild b = buildPartsList(built(text));
    ASSERT_EQ(b.rows.size(), 12u);
    EXPECT_EQ(listed(b)[9], (Listed{"P10", "0010", "2"}));
    EXPECT_EQ(b.rows[11].cells[ColPosition], "0012");
    expectSummaryMatches(b);
}

TEST(GeneratorRows, LettersAToJWithPositionsOnly) {
    const PartsList rows = generatorRows();
    ASSERT_EQ(rows.size(), 10u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        PartsRow expected;
        expected.cells[ColName] = std::string(1, static_cast<char>('A' + i));
        expected.cells[ColPosition] = formatPosition(static_cast<long long>(i) + 1);
        EXPECT_EQ(rows[i], expected);
    }
    EXPECT_EQ(rows[9].cells[ColPosition], "0010");
}

} // namespace
} // namespace polozkar
