#include "core/tree.h"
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

using ::testing::AllOf;
using ::testing::HasSubstr;

std::vector<int> indicesWhere(const Tree& tree, bool ticked) {
    std::vector<int> out;
    for (std::size_t i = 0; i < tree.size(); ++i)
        if (tree.nodes()[i].ticked == ticked)
            out.push_back(static_cast<int>(i));
    return out;
}

// Indices of the sample's nodes, in line order.
constexpr int kRoot = 0;
constexpr int kFirstPart46 = 2;
constexpr int kFirstProduct22 = 5;
constexpr int kFirstProduct31 = 12;
constexpr int kSecondProduct22 = 19;

TEST(BuildTree, SampleGivesThirtyTwoTickedNodes) {
    TreeBuildResult r = buildTree(sampleTreeText());
    ASSERT_FALSE(r.error.has_value());
    const Tree& tree = r.tree;
    ASSERT_EQ(tree.size(), 32u);
    const auto assemblies = std::count_if(tree.nodes().begin(), tree.nodes().end(),
                                          [](auto& n) { return n.kind == NodeKind::Assembly; });
    EXPECT_EQ(assemblies, 5);
    EXPECT_TRUE(indicesWhere(tree, false).empty());

    const Node& root = tree.node(kRoot);
    EXPECT_EQ(root.key, "Product1");
    EXPECT_EQ(root.parent, -1);
    EXPECT_EQ(tree.roots(), std::vector<int>{kRoot});
    EXPECT_EQ(root.children.size(), 9u);

    const Node& p31 = tree.node(kFirstProduct31);
    EXPECT_EQ(p31.name, "Product3.1");
    EXPECT_EQ(p31.key, "Product1|||||Product2.2*1*|||||Product3.1*2*");
    EXPECT_EQ(p31.parent, kFirstProduct22);
    EXPECT_EQ(p31.row, 6);
    const Node& part12 = tree.node(kFirstProduct31 + 1);
    EXPECT_EQ(part12.kind, NodeKind::Part);
    EXPECT_EQ(part12.key, "");
    EXPECT_EQ(tree.fullPath(kFirstProduct31 + 1),
              "Product1|||||Product2.2|||||Product3.1|||||Part 12");
    EXPECT_EQ(tree.fullPath(kSecondProduct22), tree.fullPath(kFirstProduct22));
}

TEST(SpreadTick, UntickingEitherProduct22ChangesBothWithTheirSubtrees) {
    for (int product22 : {kFirstProduct22, kSecondProduct22}) {
        SCOPED_TRACE(product22);
        Tree tree = built(sampleTreeText());
        const std::vector<int> changed = tree.spreadTick(product22, false);
        EXPECT_EQ(changed.size(), 24u);
        EXPECT_EQ(indicesWhere(tree, false), changed);
        for (int i : changed)
            EXPECT_THAT(tree.fullPath(i), ::testing::StartsWith("Product1|||||Product2.2"));
    }
}

TEST(SpreadTick, ReachesSamePathNodesAndSubtreesOnly) {
    const struct {
        const char* what;
        int node;
        std::size_t changed;
    } cases[] = {
        {"root", kRoot, 32},
        {"a part directly under the root, with its two namesakes", kFirstPart46, 3},
        {"a Product3.1 with its namesake and both subtrees", kFirstProduct31, 10},
        {"the last part of the second Product3.1 and its same-path kin", 30, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tree tree = built(sampleTreeText());
        EXPECT_EQ(tree.spreadTick(c.node, false).size(), c.changed);
        EXPECT_EQ(indicesWhere(tree, false).size(), c.changed);
    }
}

TEST(SpreadTick, NoUpwardSpreadingAndTickingAgainRestoresTheSubtree) {
    Tree tree = built(treeText({"0/R", "1/A/R/R|||||A*1*", "2/Only/R|||||A*1*", "1/Loose/R"}));
    tree.spreadTick(2, false);
    EXPECT_EQ(indicesWhere(tree, false), std::vector<int>{2});
    tree.spreadTick(3, false);
    tree.spreadTick(0, true);
    EXPECT_TRUE(indicesWhere(tree, false).empty());
}

TEST(SpreadTick, PathThatOnlyContainsTheChainInTheMiddleIsNotReached) {
    // R/B/R/A/P contains "R|||||A|||||" in the middle but does not begin with it.
    Tree tree = built(treeText({
        "0/R",
        "1/A/R/R|||||A*1*",
        "2/Q/R|||||A*1*",
        "1/B/R/R|||||B*2*",
        "2/R/R|||||B*2*/R|||||B*2*|||||R*3*",
        "3/A/R|||||B*2*|||||R*3*/R|||||B*2*|||||R*3*|||||A*4*",
        "4/P/R|||||B*2*|||||R*3*|||||A*4*",
    }));
    ASSERT_EQ(tree.fullPath(6), "R|||||B|||||R|||||A|||||P");
    EXPECT_EQ(tree.spreadTick(1, false), (std::vector<int>{1, 2}));
    EXPECT_TRUE(tree.node(6).ticked);
}

// The spread compares path texts without making them: against the plain test on the texts
// (equal to F, or beginning with F and the separator) over trees whose names are made of bars.
TEST(SpreadTick, AgreesWithTheTestOnWholePathTexts) {
    const char* names[] = {"A", "|", "||", "A|", "|A", "", "|||||", "A|||||", "||||"};
    unsigned seed = 7;
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int round = 0; round < 200; ++round) {
        std::string text;
        zapsat(text, "0\tR");
        std::vector<std::string> keys = {"R"};
        for (int line = 0; line < 12; ++line) {
            const std::string parent = keys[next(static_cast<unsigned>(keys.size()))];
            const std::string name = names[next(std::size(names))];
            if (next(2) == 0) {
                keys.push_back("k" + std::to_string(line));
                zapsat(text, "1\t" + name + "\t" + parent + "\t" + keys.back());
            } else {
                zapsat(text, "1\t" + name + "\t" + parent);
            }
        }
        Tree tree = built(text);
        const int ticked = static_cast<int>(next(static_cast<unsigned>(tree.size())));
        const std::string f = tree.fullPath(ticked);
        std::vector<int> expected;
        for (std::size_t x = 0; x < tree.size(); ++x) {
            const std::string path = tree.fullPath(static_cast<int>(x));
            if (path == f || path.starts_with(f + "|||||"))
                expected.push_back(static_cast<int>(x));
        }
        EXPECT_EQ(tree.spreadTick(ticked, false), expected) << text;
    }
}

TEST(SpreadTick, NameHoldingTheSeparatorIsReachedThroughItsPathText) {
    // "R|||||A|||||B" begins with "R|||||A|||||" although that node hangs directly under R.
    Tree tree = built(treeText({"0/R", "1/A/R/R|||||A*1*", "2/B/R|||||A*1*", "1/A|||||B/R"}));
    EXPECT_EQ(tree.spreadTick(1, false), (std::vector<int>{1, 2, 3}));
}

TEST(SpreadTick, NamePrefixIsNotAPathPrefix) {
    Tree tree = built(treeText(
        {"0/R", "1/A/R/R|||||A*1*", "2/X/R|||||A*1*", "1/AB/R/R|||||AB*2*", "2/Y/R|||||AB*2*"}));
    EXPECT_EQ(tree.spreadTick(1, false), (std::vector<int>{1, 2}));
}

struct BuildErrorCase {
    const char* what;
    std::string text;
    long number;
    const char* line;  // as the description names it
    const char* cause; // the key or field the description names
    std::size_t kept;  // nodes created before the failing line
};

TEST(NodesNamed, FindsEveryOccurrenceInLineOrder) {
    Tree tree = buildTree(sampleTreeText()).tree;
    const std::vector<int> part46 = tree.nodesNamed("Part 46");
    ASSERT_EQ(part46.size(), 9u); // as "kusů" counts them
    EXPECT_EQ(part46.front(), kFirstPart46);
    EXPECT_TRUE(std::is_sorted(part46.begin(), part46.end()));
    for (int n : part46)
        EXPECT_EQ(tree.node(n).name, "Part 46");
    // Assemblies count as the list counts them; names are compared exactly.
    EXPECT_EQ(tree.nodesNamed("Product2.2"), (std::vector<int>{kFirstProduct22, kSecondProduct22}));
    EXPECT_TRUE(tree.nodesNamed("part 46").empty());
    EXPECT_TRUE(tree.nodesNamed("Part 46 ").empty());
    EXPECT_TRUE(Tree{}.nodesNamed("Part 46").empty());
}

TEST(BuildTree, FailingLineStopsTheBuildAndKeepsEarlierNodesUnticked) {
    const BuildErrorCase cases[] = {
        {"second root of the same name", treeText({"0/P", "1/X/P", "0/P", "1/Y/P"}),
         errc::KeyNotUnique, "Radek 4 ", "\"P\"", 2},
        {"assembly key used twice", treeText({"0/P", "1/A/P/K", "1/B/P/K", "1/C/P"}),
         errc::KeyNotUnique, "Radek 4 ", "\"K\"", 2},
        {"assembly key equal to the root key", treeText({"0/P", "1/A/P/P"}), errc::KeyNotUnique,
         "Radek 3 ", "\"P\"", 1},
        {"unknown parent key", treeText({"0/P", "1/X/P", "1/Y/Q", "1/Z/P"}), errc::ElementNotFound,
         "Radek 4 ", "\"Q\"", 2},
        {"part nodes have no key to hang children on", treeText({"0/P", "1/A/P", "2/B/A"}),
         errc::ElementNotFound, "Radek 4 ", "\"A\"", 2},
        {"two fields with depth 1", treeText({"0/P", "1/X/P", "1/Y"}), errc::SubscriptOutOfRange,
         "Radek 4 ", "\"1\"", 2},
        {"without the leading line end", "0\tP\r\n2\tY", errc::SubscriptOutOfRange, "Radek 2 ",
         "\"2\"", 1},
    };
    for (const BuildErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        TreeBuildResult r = buildTree(c.text);
        ASSERT_TRUE(r.error.has_value());
        EXPECT_EQ(r.error->number(), c.number);
        EXPECT_THAT(r.error->description(), AllOf(HasSubstr(c.line), HasSubstr(c.cause)));
        EXPECT_EQ(r.tree.size(), c.kept);
        EXPECT_EQ(indicesWhere(r.tree, true), std::vector<int>{});
    }
}

TEST(BuildTree, TextWithoutAnyTwoFieldLineGivesAnEmptyTree) {
    for (const char* text : {"", "   ", "\r\n\r\n", " \r\n \r\n ", "Product1", "\r\n0\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(text));
        TreeBuildResult r = buildTree(text);
        EXPECT_FALSE(r.error.has_value());
        EXPECT_TRUE(r.tree.empty());
    }
}

TEST(BuildTree, LineKindFollowsTheFieldCount) {
    Tree tree = built(treeText({"0/R", "1/A/R/R|||||A*1*", "1/Five/R/R|||||F*2*/extra", "1/Three/R",
                                "2/In A/R|||||A*1*/"}));
    ASSERT_EQ(tree.size(), 5u);
    EXPECT_EQ(tree.node(1).kind, NodeKind::Assembly);
    EXPECT_EQ(tree.node(2).kind, NodeKind::Part);
    EXPECT_EQ(tree.node(2).key, "");
    EXPECT_EQ(tree.node(3).kind, NodeKind::Part);
    // A trailing TAB makes four fields: an assembly without a key.
    EXPECT_EQ(tree.node(4).kind, NodeKind::Assembly);
    EXPECT_EQ(tree.node(4).parent, 1);
}

TEST(BuildTree, RootDepthIsReadAsANumber) {
    for (const char* depth : {"0", "00", " 0", "0.0"}) {
        SCOPED_TRACE(depth);
        Tree tree = built(std::string("\r\nx\r\n") + depth + "\tR\r\n1\tP\tR");
        ASSERT_EQ(tree.size(), 2u);
        EXPECT_EQ(tree.node(0).kind, NodeKind::Assembly);
    }
}

TEST(BuildTree, NamesAreTakenAsWritten) {
    // Only blanks at the very ends of the whole text go; inside, blanks and case stay.
    Tree tree = built("  \r\n0\t Root \r\n1\tpart 12 \t Root \r\n1\tPart 12\t Root \r\n  ");
    ASSERT_EQ(tree.size(), 3u);
    EXPECT_EQ(tree.node(0).key, " Root ");
    EXPECT_EQ(tree.node(1).name, "part 12 ");
    EXPECT_EQ(tree.fullPath(2), " Root |||||Part 12");
}

TEST(BuildTree, TrimmingTheTextCanReachIntoTheLastField) {
    TreeBuildResult r = buildTree("\r\n0\t Root \r\n1\tPart 12\t Root ");
    ASSERT_TRUE(r.error.has_value());
    EXPECT_EQ(r.error->number(), errc::ElementNotFound);
    EXPECT_THAT(r.error->description(), HasSubstr("\" Root\""));
}

TEST(BuildTree, ManyAssembliesAreFoundByKeyAndDuplicatesCaught) {
    std::string text = treeText({"0/R"});
    for (int i = 1; i <= 300; ++i)
        zapsat(text, "1\tS\tR\t" + assemblyKey("R", "S", i));
    zapsat(text, "2\tLate\t" + assemblyKey("R", "S", 1));
    Tree tree = built(text);
    ASSERT_EQ(tree.size(), 302u);
    EXPECT_EQ(tree.node(301).parent, 1);

    // A copied tree finds its parents as well.
    Tree copy = tree;
    EXPECT_EQ(copy.node(copy.addChild(assemblyKey("R", "S", 150), "P", NodeKind::Part, {})).parent,
              150);

    zapsat(text, "1\tS\tR\t" + assemblyKey("R", "S", 150));
    TreeBuildResult r = buildTree(text);
    ASSERT_TRUE(r.error.has_value());
    EXPECT_EQ(r.error->number(), errc::KeyNotUnique);
    EXPECT_THAT(r.error->description(), HasSubstr("Radek 304 "));
}

TEST(BuildTree, SameSubAssemblyTwiceGetsTwoNodes) {
    Tree tree = built(treeText(
        {"0/R", "1/S/R/R|||||S*1*", "2/P/R|||||S*1*", "1/S/R/R|||||S*2*", "2/P/R|||||S*2*"}));
    ASSERT_EQ(tree.size(), 5u);
    EXPECT_EQ(tree.node(4).parent, 3);
    EXPECT_EQ(tree.node(0).children, (std::vector<int>{1, 3}));
}

} // namespace
} // namespace polozkar
