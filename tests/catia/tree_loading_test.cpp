#include "catia/automation/none_automation_backend.h"
#include "catia/commands/tree_loading.h"
#include "catia/sim/sim_session.h"
#include "core/tree_text.h"
#include "mock/fake_command_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <new>

namespace polozkar::catia {
namespace {

using sim::SimSession;
using test::FakeCommandHost;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::unique_ptr<SimSession> sampleSession() {
    return SimSession::fromFile(std::string(POLOZKAR_SOURCE_DIR) + "/examples/session-sample.json");
}

// A session whose active document is one product document.
std::unique_ptr<SimSession> productSession(const std::string& name, const std::string& product,
                                           const std::string& extra = "") {
    return SimSession::fromJson(R"({"active": ")" + name + R"(", )" + extra +
                                    R"("documents": [{"name": ")" + name + R"(", "product": )" +
                                    product + "}]}",
                                "test");
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines)
        text += "\r\n" + l;
    return text;
}

std::vector<std::string> sampleLines() {
    const std::string a1 = "Product1|||||Product2.2*1*";
    const std::string a2 = a1 + "|||||Product3.1*2*";
    const std::string a3 = "Product1|||||Product2.2*3*";
    const std::string a4 = a3 + "|||||Product3.1*4*";
    std::vector<std::string> lines = {"0\tProduct1", "1\tPart 77\tProduct1"};
    auto times = [&](int n, const std::string& line) {
        for (int i = 0; i < n; ++i)
            lines.push_back(line);
    };
    times(3, "1\tPart 46\tProduct1");
    for (const auto& [own, inner] : {std::pair{a1, a2}, std::pair{a3, a4}}) {
        lines.push_back("1\tProduct2.2\tProduct1\t" + own);
        times(3, "2\tPart 12\t" + own);
        times(2, "2\tPart 87\t" + own);
        times(1, "2\tPart 46\t" + own);
        lines.push_back("2\tProduct3.1\t" + own + "\t" + inner);
        times(1, "3\tPart 12\t" + inner);
        times(1, "3\tPart 87\t" + inner);
        times(2, "3\tPart 46\t" + inner);
        if (own == a1)
            times(2, "1\tPart 87\tProduct1");
    }
    lines.push_back("1\tPart 12\tProduct1");
    return lines;
}

TEST(TreeLoading, SampleSessionGivesTheSampleTreeText) {
    auto session = sampleSession();
    FakeCommandHost host;
    loadProductTree(host, host, *session);

    std::vector<std::string> expected = sampleLines();
    ASSERT_EQ(expected.size(), 32u);
    EXPECT_THAT(host.lines(), ElementsAreArray(expected));
    EXPECT_EQ(host.treeText, joinLines(expected));
    // The same text as the built-in sample, which also ends with CR LF.
    EXPECT_EQ(host.treeText + "\r\n", sampleTreeText());
    EXPECT_EQ(host.statuses.back(), "Sestav: 5 Partu: 27");
}

TEST(TreeLoading, SampleSessionCallOrderAndStatuses) {
    auto session = sampleSession();
    FakeCommandHost host;
    loadProductTree(host, host, *session);

    const auto& e = host.events;
    ASSERT_GE(e.size(), 6u);
    EXPECT_THAT(
        std::vector<std::string>(e.begin(), e.begin() + 5),
        ElementsAre("session", "busy:1", "clear", "stat:Cekam na Catii", "line:0\tProduct1"));
    EXPECT_THAT(std::vector<std::string>(e.end() - 3, e.end()),
                ElementsAre("stat:Sestav: 5 Partu: 27", "rebuild", "busy:0"));
    // Once per product walked: the top product and four sub-assembly occurrences.
    EXPECT_EQ(host.count("pending"), 5);
    // One status per component, naming the product walked and the component.
    ASSERT_EQ(host.statuses.size(), 33u);
    EXPECT_EQ(host.statuses[1], "Product: Product1 Part: Part 77");
    EXPECT_EQ(host.statuses[5], "Product: Product1 Part: Product2.2");
    EXPECT_EQ(host.statuses[6], "Product: Product2.2 Part: Part 12");
    EXPECT_EQ(host.statuses[12], "Product: Product2.2 Part: Product3.1");
    EXPECT_EQ(host.statuses[13], "Product: Product3.1 Part: Part 12");
    EXPECT_EQ(host.statuses[17], "Product: Product1 Part: Part 87");
    // Each status comes right before the line of its component.
    for (std::size_t i = 0; i + 1 < e.size(); ++i) {
        if (e[i].rfind("stat:Product: ", 0) == 0) {
            EXPECT_EQ(e[i + 1].rfind("line:", 0), 0u) << i;
        }
    }
}

TEST(TreeLoading, LiteralWalkFetchesEachComponentsValuesOnce) {
    auto session = sampleSession();
    FakeCommandHost host;
    loadProductTree(host, host, *session, WalkMode::Literal);

    std::map<std::string, int> calls;
    for (const auto& c : session->callLog())
        ++calls[c.object + "." + c.member];
    EXPECT_EQ(calls["Products.Item"], 31);
    EXPECT_EQ(calls["Product.PartNumber"], 32);
    EXPECT_EQ(calls["Product.Products"], 32);
    EXPECT_EQ(calls["Products.Count"], 32);
    EXPECT_EQ(calls["Document.Name"], 1);
    EXPECT_EQ(calls["Document.Product"], 1);
    EXPECT_EQ(calls["Application.ActiveDocument"], 1);
}

TEST(TreeLoading, TwoLoadingsInARowGiveTheSameText) {
    auto session = sampleSession();
    FakeCommandHost first;
    loadProductTree(first, first, *session);
    FakeCommandHost second;
    loadProductTree(second, second, *session);
    EXPECT_EQ(first.treeText, second.treeText);
    EXPECT_EQ(second.statuses.back(), "Sestav: 5 Partu: 27");
}

struct StructureCase {
    const char* name;
    std::string documentName;
    std::string product;
    std::vector<std::string> lines;
    std::string finalStatus;
};

class TreeLoadingStructure : public ::testing::TestWithParam<StructureCase> {};

TEST_P(TreeLoadingStructure, WritesTheLinesAndCounts) {
    const StructureCase& c = GetParam();
    auto session = productSession(c.documentName, c.product);
    FakeCommandHost host;
    loadProductTree(host, host, *session);
    EXPECT_THAT(host.lines(), ElementsAreArray(c.lines));
    EXPECT_EQ(host.statuses.back(), c.finalStatus);
    EXPECT_EQ(host.count("rebuild"), 1);
    EXPECT_FALSE(host.busy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeLoadingStructure,
    ::testing::Values(
        StructureCase{"TopWithoutComponents",
                      "Top.CATProduct",
                      R"({"partNumber": "Top"})",
                      {"0\tTop"},
                      "Sestav: 1 Partu: 0"},
        StructureCase{"SubProductWithoutComponentsIsAPart",
                      "Top.CATProduct",
                      R"({"partNumber": "Top", "components":
                          [{"partNumber": "Empty", "components": []}, "P"]})",
                      {"0\tTop", "1\tEmpty\tTop", "1\tP\tTop"},
                      "Sestav: 1 Partu: 2"},
        StructureCase{"SameSubAssemblyTwiceGetsTwoOrdinals",
                      "Top.CATProduct",
                      R"({"partNumber": "Top", "components": [
                          {"partNumber": "Sub", "components": ["P"], "count": 2}]})",
                      {"0\tTop", "1\tSub\tTop\tTop|||||Sub*1*", "2\tP\tTop|||||Sub*1*",
                       "1\tSub\tTop\tTop|||||Sub*2*", "2\tP\tTop|||||Sub*2*"},
                      "Sestav: 3 Partu: 2"},
        StructureCase{"OrdinalsCountAssemblyLinesInTextOrder",
                      "Top.CATProduct",
                      R"({"partNumber": "Top", "components": [
                          {"partNumber": "A", "components": [
                              {"partNumber": "B", "components": ["P"]}]},
                          {"partNumber": "C", "components": ["Q"]}]})",
                      {"0\tTop", "1\tA\tTop\tTop|||||A*1*",
                       "2\tB\tTop|||||A*1*\tTop|||||A*1*|||||B*2*", "3\tP\tTop|||||A*1*|||||B*2*",
                       "1\tC\tTop\tTop|||||C*3*", "2\tQ\tTop|||||C*3*"},
                      "Sestav: 4 Partu: 2"},
        StructureCase{"ProductTypeInSmallLetters",
                      "top.catproduct",
                      R"({"partNumber": "Top", "components": ["P"]})",
                      {"0\tTop", "1\tP\tTop"},
                      "Sestav: 1 Partu: 1"},
        StructureCase{"NamesKeepBlanksAndCase",
                      "Top.CATProduct",
                      R"({"partNumber": " Top ", "components": ["part 12 ", "Part 12"]})",
                      {"0\t Top ", "1\tpart 12 \t Top ", "1\tPart 12\t Top "},
                      "Sestav: 1 Partu: 2"},
        StructureCase{
            "TabAndLineEndsInPartNumbersBecomeBlanks",
            "Top.CATProduct",
            R"({"partNumber": "To\tp", "components": [
                          {"partNumber": "S\r\nub", "components": ["a\tb\nc"]}]})",
            {"0\tTo p", "1\tS  ub\tTo p\tTo p|||||S  ub*1*", "2\ta b c\tTo p|||||S  ub*1*"},
            "Sestav: 2 Partu: 1"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TreeLoading, DrawingActiveEndsWithStatusAndEmptyText) {
    auto drawing = SimSession::fromJson(
        R"({"active": "Drawing1.CATDrawing", "documents": [{"name": "Drawing1.CATDrawing",
            "sheets": []}]})",
        "test");
    FakeCommandHost host;
    loadProductTree(host, host, *drawing);
    EXPECT_THAT(host.events, ElementsAre("session", "busy:1", "clear", "stat:Cekam na Catii",
                                         "busy:0", "stat:Neni aktivni CATProduct"));
    EXPECT_EQ(host.treeText, "");
}

TEST(TreeLoading, NoSessionEndsSilently) {
    auto session = sampleSession();
    FakeCommandHost host;
    host.sessionFound = false;
    loadProductTree(host, host, *session);
    EXPECT_THAT(host.events, ElementsAre("session"));
    EXPECT_EQ(host.treeText, "old text");
    EXPECT_TRUE(session->callLog().empty());
}

TEST(TreeLoading, FaultInTheWalkKeepsTheLinesWritten) {
    // The sixth component's part number fails: five component lines are written.
    auto faulty = SimSession::fromJson(
        R"({"active": "T.CATProduct", "documents": [{"name": "T.CATProduct", "product":
            {"partNumber": "T", "components": [{"part": "P", "count": 9}]}}],
            "faults": [{"member": "PartNumber", "after": 6, "number": -2147467259,
                        "description": "Metoda PartNumber selhala"}]})",
        "test");
    FakeCommandHost host;
    loadProductTree(host, host, *faulty);
    EXPECT_EQ(host.lines().size(), 6u); // root line and five parts
    EXPECT_THAT(std::vector<std::string>(host.events.end() - 2, host.events.end()),
                ElementsAre("busy:0", "stat:-2147467259 Metoda PartNumber selhala"));
    EXPECT_EQ(host.count("rebuild"), 0);
}

TEST(TreeLoading, ErrorsTakeTheErrorExit) {
    struct Case {
        const char* name;
        std::string session;
        std::string status;
    };
    const Case cases[] = {
        {"no active document", R"({"documents": []})",
         "-2147467259 ActiveDocument: v CATII neni otevreny zadny dokument"},
        {"product document without a product",
         R"({"active": "A.CATProduct", "documents": [{"name": "A.CATProduct"}]})",
         "438 Objekt nepodporuje vlastnost nebo metodu Document.Product"},
    };
    for (const Case& c : cases) {
        auto session = SimSession::fromJson(c.session, "test");
        FakeCommandHost host;
        loadProductTree(host, host, *session);
        EXPECT_EQ(host.statuses.back(), c.status) << c.name;
        EXPECT_FALSE(host.busy) << c.name;
        EXPECT_EQ(host.count("rebuild"), 0) << c.name;
    }
}

TEST(TreeLoading, NoCatiaOnThisSystem) {
    auto none = createNoneBackend();
    FakeCommandHost host;
    loadProductTree(host, host, *none);
    EXPECT_EQ(host.statuses.back(),
              "429 ActiveX komponenta nemuze vytvorit objekt Catia.application (na tomto "
              "pocitaci neni CATIA)");
    EXPECT_FALSE(host.busy);
}

TEST(TreeLoading, TreeBuildErrorTakesTheErrorExitAfterTheCounts) {
    auto session = sampleSession();
    FakeCommandHost host;
    host.onRebuild = [] { throw Error(errc::KeyNotUnique, "klic uz ma jiny uzel"); };
    loadProductTree(host, host, *session);
    EXPECT_THAT(std::vector<std::string>(host.events.end() - 4, host.events.end()),
                ElementsAre("stat:Sestav: 5 Partu: 27", "rebuild", "busy:0",
                            "stat:35602 klic uz ma jiny uzel"));
    EXPECT_EQ(host.lines().size(), 32u);
}

TEST(TreeLoading, OutOfMemoryTakesTheErrorExit) {
    auto session = sampleSession();
    FakeCommandHost host;
    int lines = 0;
    host.onLine = [&](std::string_view) {
        if (++lines == 4)
            throw std::bad_alloc();
    };
    loadProductTree(host, host, *session);
    EXPECT_EQ(host.lines().size(), 3u);
    EXPECT_EQ(host.statuses.back(), "7 Nedostatek pameti pri nacitani stromu");
    EXPECT_FALSE(host.busy);
}

TEST(TreeLoading, DeepStructureIsWalkedWithoutRecursion) {
    // A chain of 1500 nested assemblies built from references, each holding one part.
    const int depth = 1500;
    std::string products;
    for (int i = 1; i <= depth; ++i) {
        products += "\"L" + std::to_string(i) + "\": {\"partNumber\": \"A\", \"components\": [";
        if (i < depth)
            products += "{\"ref\": \"L" + std::to_string(i + 1) + "\"}, ";
        products += "\"p\"]}";
        if (i < depth)
            products += ", ";
    }
    auto session =
        productSession("Deep.CATProduct", R"({"partNumber": "Top", "components": [{"ref": "L1"}]})",
                       "\"products\": {" + products + "}, ");
    FakeCommandHost host;
    loadProductTree(host, host, *session);

    EXPECT_EQ(host.statuses.back(),
              "Sestav: " + std::to_string(depth + 1) + " Partu: " + std::to_string(depth));
    std::vector<std::string> lines = host.lines();
    ASSERT_EQ(lines.size(), 1u + 2u * depth);
    // All assembly lines first, each directly under the one before; then the parts, the
    // deepest first. (Compared as truths: the keys are long.)
    std::string key = "Top";
    for (int i = 1; i <= depth; ++i) {
        std::string parent = key;
        key += "|||||A*" + std::to_string(i) + "*";
        std::string expected = std::to_string(i) + "\tA\t" + parent + "\t" + key;
        ASSERT_TRUE(lines[static_cast<std::size_t>(i)] == expected) << "assembly line " << i;
    }
    EXPECT_TRUE(lines[depth + 1u] == "1501\tp\t" + key);
    EXPECT_EQ(lines.back(), "2\tp\tTop|||||A*1*");
}

} // namespace
} // namespace polozkar::catia
