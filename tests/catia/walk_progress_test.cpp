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
        std::size_t topLines; // lines of the top product's components
    };
    std::vector<Point> points;
    std::size_t lines = 0;
    std::size_t topLines = 0;

    void setCountedProgress(std::size_t done, std::size_t total, std::size_t count) override {
        points.push_back({static_cast<double>(done) / static_cast<double>(total), lines, topLines});
        EXPECT_EQ(count, lines - 1); // every line written but the root's
    }
    void zapsat(std::string_view line) override {
        ++lines;
        topLines += line.rfind("1\t", 0) == 0 ? 1 : 0;
    }
};

// The walk of the session's top product: at each value the bar showed, the true share of the
// work done (occurrences visited of all) and the share of the top product's components done.
struct WalkSeen {
    std::vector<double> shown;
    std::vector<double> done;
    std::vector<double> topDone;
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
    const double topCount = static_cast<double>(host.topLines);
    for (const ProgressLog::Point& p : host.points) {
        seen.shown.push_back(p.shown);
        seen.done.push_back(static_cast<double>(p.lines - 1) / all);
        // All but the last one written are done: each value is given entering a product.
        seen.topDone.push_back(p.topLines > 0 ? static_cast<double>(p.topLines - 1) / topCount
                                              : 0.0);
    }
    return seen;
}

Json parts(const std::string& name, int count) {
    return {{"part", name}, {"count", count}};
}
Json assembly(const std::string& name, Json components) {
    return {{"partNumber", name}, {"components", std::move(components)}};
}
Json ref(const std::string& name) {
    return Json::object({{"ref", name}});
}
Json repeated(Json component, int count) {
    Json all = Json::array();
    for (int k = 0; k < count; ++k)
        all.push_back(component);
    return all;
}
Json joined(Json a, const Json& b) {
    for (const Json& c : b)
        a.push_back(c);
    return a;
}

Json chain(int depth, bool nextFirst) {
    Json level = assembly("L" + std::to_string(depth), {parts("P", 3)});
    for (int k = depth - 1; k >= 1; --k) {
        Json next = assembly("L" + std::to_string(k), Json::array());
        next["components"] =
            nextFirst ? Json::array({level, parts("P", 3)}) : Json::array({parts("P", 3), level});
        level = std::move(next);
    }
    return level;
}

struct Shape {
    const char* name;
    Json top;
    Json products;
    // The most the bar may lag behind the work at any value it shows.
    double lag;
    // Small components first, a huge one last: the bar may be ahead.
    bool mayRunAhead = false;
};

// Documents of their own, so the walk by reference replays them.
Json referencedProducts() {
    return {
        {"B", {{"document", "C:\\P\\B.CATProduct"}, {"components", {parts("Q", 100)}}}},
        {"A",
         {{"document", "C:\\P\\A.CATProduct"},
          {"components", Json::array({ref("B"), parts("P", 10)})}}},
        {"M", {{"document", "C:\\P\\M.CATProduct"}, {"components", {parts("P", 50)}}}},
        {"Big",
         {{"document", "C:\\P\\Big.CATProduct"}, {"components", {{{"ref", "M"}, {"count", 10}}}}}},
        {"Small", {{"document", "C:\\P\\Small.CATProduct"}, {"components", {parts("Q", 2)}}}}};
}

// Sub-assemblies among parts at each level; by reference A and B are replayed.
Shape subAssembliesAmongParts() {
    Json a = Json::array();
    for (int k = 0; k < 9; ++k)
        a = joined(a, Json::array({ref("B"), parts("P", 10)}));
    Json products = referencedProducts();
    products["A"]["components"] = a;
    return {"sub-assemblies among parts",
            assembly("Top", Json::array({Json::object({{"ref", "A"}, {"count", 40}})})), products,
            0.01};
}

std::vector<Shape> shapes() {
    std::vector<Shape> all;
    Json small = Json::array();
    for (int k = 0; k < 200; ++k)
        small.push_back(assembly("S" + std::to_string(k), {parts("P", 20)}));
    all.push_back({"many small sub-assemblies", assembly("Top", small), Json::object(), 0.01});

    // The case of the report: 54,000 parts below one sub-assembly that comes after 99 parts.
    Json huge = repeated(assembly("B", {parts("Q", 100)}), 540);
    all.push_back({"a huge sub-assembly after 99 parts",
                   assembly("Top", Json::array({parts("P", 99), assembly("H", huge)})),
                   Json::object(), 0.01});

    all.push_back(subAssembliesAmongParts());

    Json mixed = Json::array();
    for (int k = 0; k < 12; ++k)
        mixed = joined(mixed, Json::array({ref("Big"), ref("Small")}));
    all.push_back(
        {"repeated references, big and small", assembly("Top", mixed), referencedProducts(), 0.05});

    // Depth first nothing below the top is complete before the deepest level; on the way back
    // up each level's parts are taken as large as the level done before them (a huge first
    // one, at every level): the bar holds at 0 to the end, never ahead.
    all.push_back({"a deep chain, each level first",
                   assembly("Top", {chain(200, true), parts("P", 3)}), Json::object(), 1.0});
    // Each level ends with the next one: its parts tell nothing of how deep the chain goes on,
    // so each level is taken as small as its parts, and the bar runs ahead.
    all.push_back({"a deep chain, each level last",
                   assembly("Top", {parts("P", 3), chain(200, false)}), Json::object(), 1.0, true});
    return all;
}

void expectHonest(const WalkSeen& seen, const std::string& what, double lag,
                  bool mayRunAhead = false) {
    ASSERT_FALSE(seen.shown.empty()) << what;
    for (std::size_t k = 0; k < seen.shown.size(); ++k) {
        if (k > 0) {
            EXPECT_GE(seen.shown[k], seen.shown[k - 1]) << what << " at " << k;
        }
        if (!mayRunAhead) {
            EXPECT_LE(seen.shown[k], seen.done[k]) << what << " at " << k;
        }
        EXPECT_GE(seen.shown[k], seen.done[k] - lag) << what << " at " << k;
    }
}

TEST(WalkProgress, FollowsTheWorkNeverAheadInBothWalks) {
    for (const Shape& shape : shapes()) {
        for (WalkMode mode : {WalkMode::Literal, WalkMode::ByReference}) {
            const std::string what = std::string(shape.name) +
                                     (mode == WalkMode::Literal ? ", literal" : ", by reference");
            expectHonest(walk(shape.top, shape.products, mode), what, shape.lag, shape.mayRunAhead);
        }
    }
}

// A replayed reference is known to its last line, where the literal walk estimates it: the walk
// by reference follows the work more closely.
TEST(WalkProgress, KnownReferencesKeepTheBarCloser) {
    auto meanLag = [](const WalkSeen& seen) {
        double sum = 0;
        for (std::size_t k = 0; k < seen.shown.size(); ++k)
            sum += seen.done[k] - seen.shown[k];
        return sum / static_cast<double>(seen.shown.size());
    };
    const Shape shape = subAssembliesAmongParts();
    const double literal = meanLag(walk(shape.top, shape.products, WalkMode::Literal));
    const double byReference = meanLag(walk(shape.top, shape.products, WalkMode::ByReference));
    EXPECT_LT(byReference, literal / 2) << byReference << " " << literal;
}

// Nothing tells that the siblings of a huge first one are small before they are reached: the
// bar stays behind, never ahead, and moves with the share of the top's components done.
TEST(WalkProgress, OneHugeFirstSubAssemblyMovesTheBarByTheComponentsDone) {
    Json components = Json::array({assembly("H", {parts("P", 2000)})});
    for (int k = 0; k < 100; ++k)
        components.push_back(assembly("S" + std::to_string(k), {parts("Q", 2)}));
    for (WalkMode mode : {WalkMode::Literal, WalkMode::ByReference}) {
        const WalkSeen seen = walk(assembly("Top", components), Json::object(), mode);
        expectHonest(seen, "huge first", 1.0);
        for (std::size_t k = 0; k < seen.shown.size(); ++k)
            EXPECT_GE(seen.shown[k], seen.topDone[k] - 1e-3) << k;
        // Entering the last one, 100 of 101 are done.
        EXPECT_GE(seen.shown.back(), 0.98);
    }
}

// The last top-level component is the bulk of the work: a flat sub-assembly after 99 parts, or
// a huge one after 400 small ones. The bar moves with its components, at every value given
// while they are walked, from where it stood on entering it to the end.
TEST(WalkProgress, MovesThroughAHugeLastSubAssemblyWithItsComponents) {
    Json small = Json::array();
    for (int k = 0; k < 400; ++k)
        small.push_back(assembly("S" + std::to_string(k), {parts("P", 5)}));
    Json huge = repeated(assembly("B", {parts("Q", 100)}), 200);
    struct Case {
        const char* what;
        Json top;
        double from, to; // the least the bar shows at the huge one's start and end
        bool mayRunAhead;
    };
    const Case cases[] = {
        {"a flat one after 99 parts",
         assembly("Top", Json::array({parts("P", 99), assembly("H", {parts("Q", 50000)})})), 0,
         0.99, false},
        {"a huge one after 400 small ones",
         assembly("Top", joined(small, Json::array({assembly("H", huge)}))), 0.99, 0.999, true},
    };
    for (const Case& c : cases) {
        for (WalkMode mode : {WalkMode::Literal, WalkMode::ByReference}) {
            SCOPED_TRACE(std::string(c.what) + (mode == WalkMode::Literal ? ", literal" : ""));
            const WalkSeen seen = walk(c.top, Json::object(), mode);
            expectHonest(seen, c.what, 0.01, c.mayRunAhead);
            // The values given inside H: all top-level lines are written.
            std::vector<double> inside;
            const double last = seen.topDone.back();
            for (std::size_t k = 0; k < seen.shown.size(); ++k)
                if (seen.topDone[k] == last)
                    inside.push_back(seen.shown[k]);
            ASSERT_GE(inside.size(), 10000u);
            EXPECT_GE(inside.front(), c.from);
            EXPECT_GE(inside.back(), c.to);
            // It moves all the way: each tenth of the way through, the bar has moved on.
            for (std::size_t k = inside.size() / 10; k < inside.size(); k += inside.size() / 10)
                EXPECT_GT(inside[k], inside[k - inside.size() / 10]) << k;
        }
    }
}

// A top of three: S1 of two parts, S2 of two parts, and S3, a replay of two occurrences.
TEST(WalkProgress, EstimatesFromWhatIsDoneBeside) {
    WalkProgress p;
    p.enterTop(3);
    EXPECT_EQ(p.done(), 0u);
    p.component(2, std::nullopt); // nothing is known of its parts yet
    EXPECT_EQ(p.done(), 0u);
    p.component(0, std::nullopt);
    p.component(0, std::nullopt);
    p.leave();
    // S1 of 3 occurrences: S2 is taken as 3, and S3 as the mean of S1 and S2, 3: 3 of 9.
    p.component(2, std::nullopt);
    EXPECT_EQ(p.done(), 3333u);
    p.component(0, std::nullopt);
    p.component(0, std::nullopt);
    p.leave();
    p.component(2, 2u); // 6 of 9
    EXPECT_EQ(p.done(), 6666u);
    p.component(0, std::nullopt);
    p.component(0, std::nullopt);
    p.leave();
    EXPECT_EQ(p.done(), 8888u); // each part of S3 moves it
    p.leave();
    EXPECT_EQ(p.done(), 10000u);
}

} // namespace
} // namespace polozkar::catia
