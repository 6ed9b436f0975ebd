#include "catia/commands/tree_loading.h"
#include "catia/commands/walk_progress.h"
#include "catia/sim/sim_session.h"
#include "mock/fake_command_host.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace polozkar::catia {
namespace {

using Json = nlohmann::ordered_json;

// What the bar showed against what was done: each value given, with the lines written by then.
class ProgressLog : public test::FakeCommandHost {
public:
    struct Point {
        double shown;
        std::size_t lines;
    };
    std::vector<Point> points;
    std::size_t lines = 0;

    void setProgress(std::size_t done, std::size_t total) override {
        points.push_back({static_cast<double>(done) / static_cast<double>(total), lines});
    }
    void zapsat(std::string_view) override { ++lines; }
};

// The walk of the session's top product, with the share of the lines done at each value.
struct WalkSeen {
    std::vector<double> shown;
    std::vector<double> done; // the true share: lines written of all lines
};

WalkSeen walk(const Json& top, const Json& products, WalkMode mode) {
    Json session = {{"windows", {"CATIA V5"}},
                    {"active", "Top.CATProduct"},
                    {"products", products},
                    {"documents", {{{"name", "Top.CATProduct"}, {"product", top}}}}};
    auto s = sim::SimSession::fromJson(session.dump(), "generated");
    s->setCallLogEnabled(false);
    ProgressLog host;
    loadProductTree(host, host, *s, mode);
    EXPECT_EQ(host.statuses.back().rfind("Sestav: ", 0), 0u) << host.statuses.back();
    WalkSeen seen;
    // The root's line is written before the walk; it is no work of the walk's.
    const double all = static_cast<double>(host.lines - 1);
    for (const ProgressLog::Point& p : host.points) {
        seen.shown.push_back(p.shown);
        seen.done.push_back(static_cast<double>(p.lines - 1) / all);
    }
    return seen;
}

Json parts(const std::string& name, int count) {
    return {{"part", name}, {"count", count}};
}
Json assembly(const std::string& name, Json components) {
    return {{"partNumber", name}, {"components", std::move(components)}};
}

// Monotone, never ahead of the lines done (by more than a rounding step), and short of the
// whole bar until the last product is entered.
void expectHonest(const WalkSeen& seen, const char* shape) {
    ASSERT_FALSE(seen.shown.empty()) << shape;
    for (std::size_t k = 0; k < seen.shown.size(); ++k) {
        if (k > 0) {
            EXPECT_GE(seen.shown[k], seen.shown[k - 1]) << shape << " at " << k;
        }
        EXPECT_LE(seen.shown[k], seen.done[k] + 0.01) << shape << " at " << k;
        EXPECT_LT(seen.shown[k], 1.0) << shape << " at " << k;
    }
}

double largestLag(const WalkSeen& seen) {
    double lag = 0;
    for (std::size_t k = 0; k < seen.shown.size(); ++k)
        lag = std::max(lag, seen.done[k] - seen.shown[k]);
    return lag;
}

TEST(WalkProgress, ManySmallSubAssembliesMoveTheBarEvenly) {
    Json components = Json::array();
    for (int k = 0; k < 200; ++k)
        components.push_back(assembly("S" + std::to_string(k), {parts("P", 20)}));
    const WalkSeen seen = walk(assembly("Top", components), Json::object(), WalkMode::Literal);
    expectHonest(seen, "many small");
    EXPECT_LT(largestLag(seen), 0.02);
}

// The huge first one cannot be told from its siblings before they are reached: the bar stays
// behind while it is walked, never ahead, and catches up as the rest is seen.
TEST(WalkProgress, OneHugeFirstSubAssemblyKeepsTheBarBehindNotAhead) {
    Json components = Json::array({assembly("H", {parts("P", 2000)})});
    for (int k = 0; k < 100; ++k)
        components.push_back(assembly("S" + std::to_string(k), {parts("Q", 2)}));
    const WalkSeen seen = walk(assembly("Top", components), Json::object(), WalkMode::Literal);
    expectHonest(seen, "huge first");
    // At the start of the second product the bar shows what the first was given when it was
    // reached, 1/101, where the lines done are already 2,001 of 2,301.
    ASSERT_GE(seen.shown.size(), 3u);
    EXPECT_NEAR(seen.shown[2], 1.0 / 101, 0.001);
}

// Each level holds the next level first, then three parts: depth-first the parts of the deepest
// levels come first.
TEST(WalkProgress, DeepChainsNeverRunAhead) {
    Json level = assembly("L200", {parts("P", 3)});
    for (int k = 199; k >= 1; --k)
        level = assembly("L" + std::to_string(k), {level, parts("P", 3)});
    const WalkSeen seen =
        walk(assembly("Top", {level, parts("P", 3)}), Json::object(), WalkMode::Literal);
    expectHonest(seen, "deep chain");
}

// Repeated references: the walk by reference knows a replayed product's size to its last
// line, where the literal walk takes it for 1 + its component count until it is walked; so the
// walk by reference follows the work more closely. Both stay behind the work, never ahead.
TEST(WalkProgress, RepeatedReferencesAreWeighedByTheirKnownSize) {
    const Json products = {
        {"M", {{"document", "C:\\P\\M.CATProduct"}, {"components", {parts("P", 50)}}}},
        {"Big",
         {{"document", "C:\\P\\Big.CATProduct"}, {"components", {{{"ref", "M"}, {"count", 10}}}}}},
        {"Small", {{"document", "C:\\P\\Small.CATProduct"}, {"components", {parts("Q", 2)}}}}};
    Json components = Json::array();
    for (int k = 0; k < 12; ++k) {
        components.push_back({{"ref", "Big"}});
        components.push_back({{"ref", "Small"}});
    }
    const Json top = assembly("Top", components);
    const WalkSeen literal = walk(top, products, WalkMode::Literal);
    const WalkSeen byReference = walk(top, products, WalkMode::ByReference);
    expectHonest(literal, "literal");
    expectHonest(byReference, "by reference");
    auto meanLag = [](const WalkSeen& seen) {
        double sum = 0;
        for (std::size_t k = 0; k < seen.shown.size(); ++k)
            sum += seen.done[k] - seen.shown[k];
        return sum / static_cast<double>(seen.shown.size());
    };
    EXPECT_LT(meanLag(byReference), meanLag(literal) / 2)
        << meanLag(byReference) << " " << meanLag(literal);
    EXPECT_LT(largestLag(byReference), 0.1);
}

// A product of four: a part, an assembly of three parts, two parts.
TEST(WalkProgress, SharesFollowTheEstimates) {
    WalkProgress p;
    p.enterTop(4);
    EXPECT_EQ(p.done(), 0u);
    p.component(1, false, 0); // 1 of 1 + 3 x 1 (the others taken for the mean)
    EXPECT_EQ(p.done(), 2500u);
    p.component(4, true, 3); // the rest, 0.75, times 4 of 4 + 2 x 2.5: a slice of 1/3
    EXPECT_EQ(p.done(), 2500u);
    for (int k = 0; k < 3; ++k)
        p.component(1, false, 0);
    EXPECT_EQ(p.done(), 5833u); // the parts filled the slice
    p.leave();
    EXPECT_EQ(p.done(), 5833u);
    p.component(1, false, 0); // 0.4167 times 1 of 1 + 1 x 2
    EXPECT_EQ(p.done(), 7222u);
    p.component(1, false, 0); // the last one takes what is left
    EXPECT_EQ(p.done(), 10000u);
}

} // namespace
} // namespace polozkar::catia
