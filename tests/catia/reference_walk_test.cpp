// The walk by reference against the literal walk, on generated sessions: nested references with
// and without documents of their own, repeats, inline components (some with a reference's part
// number), empty sub-products and faults.

#include "catia/commands/tree_loading.h"
#include "catia/sim/sim_session.h"
#include "core/error.h"
#include "mock/fake_command_host.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>

namespace polozkar::catia {
namespace {

using Json = nlohmann::json;
using sim::SimSession;
using test::FakeCommandHost;

constexpr unsigned kSeed = 20261218;

// Sessions from a seed; the same seed gives the same sessions on every platform (only the
// engine's own numbers are used, no distribution).
class SessionGenerator {
public:
    explicit SessionGenerator(unsigned seed) : m_rng(seed) {}

    Json session() {
        m_refs = 1 + pick(5);
        Json products = Json::object();
        for (int i = 0; i < m_refs; ++i) {
            Json p;
            if (chance(25))
                p["partNumber"] = refName(pick(m_refs)); // another reference's part number
            if (chance(70))
                p["document"] = "C:\\Proj\\" + refName(i) + ".CATProduct";
            p["components"] = chance(15) ? Json::array() : components(i + 1, 0, 4);
            products[refName(i)] = std::move(p);
        }
        Json top = {{"partNumber", "Top"}, {"components", components(0, 0, 6)}};
        if (top["components"].empty())
            top["components"].push_back("P1");
        return {{"active", "Top.CATProduct"},
                {"products", std::move(products)},
                {"documents", Json::array({{{"name", "Top.CATProduct"}, {"product", top}}})}};
    }

    // A part number that occurs in the sessions, for faults bound to one.
    std::string somePartNumber() {
        switch (pick(4)) {
        case 0:
            return "Top";
        case 1:
            return refName(pick(m_refs));
        case 2:
            return "I" + std::to_string(pick(3));
        default:
            return "P" + std::to_string(pick(6));
        }
    }

    int pick(int n) { return static_cast<int>(m_rng() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return pick(100) < percent; }

private:
    static std::string refName(int i) { return "R" + std::to_string(i); }

    // Components that may refer to the references from firstRef on (so none contains itself).
    Json components(int firstRef, int depth, int most) {
        Json list = Json::array();
        int n = 1 + pick(most);
        for (int k = 0; k < n; ++k)
            list.push_back(component(firstRef, depth));
        return list;
    }

    Json component(int firstRef, int depth) {
        int kind = pick(10);
        if (kind >= 4 && kind <= 6 && firstRef < m_refs)
            return {{"ref", refName(firstRef + pick(m_refs - firstRef))}, {"count", 1 + pick(3)}};
        if (kind == 7 || kind == 8) {
            Json inner = {
                {"partNumber", chance(50) ? "I" + std::to_string(pick(3)) : refName(pick(m_refs))}};
            inner["components"] =
                depth < 2 && chance(80) ? components(firstRef, depth + 1, 3) : Json::array();
            if (chance(30))
                inner["count"] = 2;
            return inner;
        }
        if (kind == 9)
            return {{"partNumber", "E"}, {"components", Json::array()}};
        std::string part = "P" + std::to_string(pick(6));
        if (chance(30))
            return {{"part", part}, {"count", 1 + pick(3)}};
        return part;
    }

    std::mt19937 m_rng;
    int m_refs = 1;
};

struct WalkRun {
    FakeCommandHost host;
    std::uint64_t itemCalls = 0;
};

WalkRun walk(const Json& session, WalkMode mode) {
    auto s = SimSession::fromJson(session.dump(), "generated");
    WalkRun run;
    loadProductTree(run.host, run.host, *s, mode);
    for (const auto& c : s->callLog())
        run.itemCalls += c.member == "Item" ? 1 : 0;
    return run;
}

void expectSameRun(const WalkRun& literal, const WalkRun& byReference, const Json& session) {
    // Events hold the lines, the statuses and the points that let messages run, in order.
    EXPECT_EQ(byReference.host.events, literal.host.events) << session.dump();
    EXPECT_EQ(byReference.host.calls, literal.host.calls) << session.dump();
    // The progress is given at the same points; the walk by reference knows the sizes of the
    // products it replays, so its values may differ, but both only go forward.
    EXPECT_EQ(byReference.host.progress.size(), literal.host.progress.size()) << session.dump();
    for (const WalkRun* run : {&literal, &byReference}) {
        long last = -1;
        for (const std::string& p : run->host.progress) {
            if (p == "end")
                continue;
            const long done = std::stol(p.substr(0, p.find('/')));
            EXPECT_GE(done, last) << session.dump();
            last = done;
        }
    }
    EXPECT_EQ(byReference.host.treeText, literal.host.treeText) << session.dump();
}

TEST(ReferenceWalk, EqualsTheLiteralWalkOnGeneratedSessions) {
    SessionGenerator gen(kSeed);
    int replayed = 0;
    for (int n = 0; n < 300; ++n) {
        Json session = gen.session();
        WalkRun literal = walk(session, WalkMode::Literal);
        WalkRun byReference = walk(session, WalkMode::ByReference);
        expectSameRun(literal, byReference, session);
        EXPECT_EQ(literal.host.statuses.back().rfind("Sestav: ", 0), 0u) << session.dump();
        replayed += byReference.itemCalls < literal.itemCalls ? 1 : 0;
    }
    // Otherwise the sessions would not test the replay at all.
    EXPECT_GT(replayed, 100);
}

// A fault bound to a part number at its first call is met by both walks at the same place: the
// first occurrence of anything is always walked, never replayed. Faults of the calls only the
// walk by reference makes leave it to walk as the literal walk does.
TEST(ReferenceWalk, EqualsTheLiteralWalkWithFaults) {
    SessionGenerator gen(kSeed + 1);
    const char* walkMembers[] = {"Item", "Count", "Products", "PartNumber"};
    const char* keyMembers[] = {"ReferenceProduct", "Parent", "FullName", "Product"};
    int errorExits = 0;
    for (int n = 0; n < 300; ++n) {
        Json session = gen.session();
        Json fault;
        if (gen.chance(70)) {
            fault = {{"member", walkMembers[gen.pick(4)]},
                     {"partNumber", gen.somePartNumber()},
                     {"after", 0}};
        } else {
            fault = {{"member", keyMembers[gen.pick(4)]}, {"after", gen.pick(6)}};
            if (gen.chance(50))
                fault["partNumber"] = gen.somePartNumber();
        }
        session["faults"] = Json::array({fault});
        WalkRun literal = walk(session, WalkMode::Literal);
        WalkRun byReference = walk(session, WalkMode::ByReference);
        expectSameRun(literal, byReference, session);
        errorExits += literal.host.statuses.back().rfind("Sestav: ", 0) == 0 ? 0 : 1;
    }
    EXPECT_GT(errorExits, 50);
}

bool startsWith(const std::vector<std::string>& whole, const std::vector<std::string>& part) {
    return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

// A fault after any number of calls: the walk by reference makes other calls, so it stops
// elsewhere, but always through the error exit and with a beginning of the right lines.
TEST(ReferenceWalk, FaultAtAnyCallEndsInTheErrorExitWithTheLinesSoFar) {
    SessionGenerator gen(kSeed + 2);
    const char* members[] = {"Item", "Count", "Products", "PartNumber"};
    int errorExits = 0;
    for (int n = 0; n < 200; ++n) {
        Json session = gen.session();
        WalkRun good = walk(session, WalkMode::Literal);
        std::string member = members[gen.pick(4)];
        session["faults"] = Json::array({{{"member", member}, {"after", gen.pick(12)}}});
        WalkRun faulty = walk(session, WalkMode::ByReference);
        const std::string& last = faulty.host.statuses.back();
        if (last.rfind("Sestav: ", 0) == 0) {
            expectSameRun(good, faulty, session);
            continue;
        }
        ++errorExits;
        EXPECT_EQ(last, std::to_string(errc::AutomationFailed) + " Metoda " + member + " selhala")
            << session.dump();
        EXPECT_TRUE(startsWith(good.host.lines(), faulty.host.lines())) << session.dump();
        std::vector<std::string> before(faulty.host.statuses.begin(),
                                        faulty.host.statuses.end() - 1);
        EXPECT_TRUE(startsWith(good.host.statuses, before)) << session.dump();
        EXPECT_FALSE(faulty.host.busy);
        EXPECT_TRUE(faulty.host.commandsEnabled);
    }
    EXPECT_GT(errorExits, 50);
}

} // namespace
} // namespace polozkar::catia
