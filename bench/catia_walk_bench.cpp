#include "catia/automation/dispatch.h"
#include "catia/commands/tree_loading.h"
#include "catia/commands/walk_progress.h"
#include "catia/sim/sim_session.h"
#include "core/tree.h"
#include "string_host.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

using namespace polozkar;
using namespace polozkar::catia;

// 100,000 occurrences: the top product holds 100 assemblies A; each A holds 9 assemblies B
// among 90 parts; each B holds 100 parts. 1 + 100 + 900 products are walked. A and B are
// documents of their own, so the walk by reference reads each of them once.
constexpr long kOccurrences = 100000;

std::string generatedSession(bool documents = true) {
    std::string a = documents ? R"({"document": "C:\\Big\\A.CATProduct", "components": [)"
                              : R"({"components": [)";
    for (int k = 0; k < 9; ++k) {
        a += "{\"ref\": \"B\"}";
        for (int p = 1; p <= 10; ++p)
            a += ", \"Part " + std::to_string(k * 10 + p) + "\"";
        a += k < 8 ? ", " : "";
    }
    a += "]}";
    std::string b = documents ? R"({"document": "C:\\Big\\B.CATProduct", "components": [)"
                              : R"({"components": [)";
    for (int p = 1; p <= 100; ++p)
        b += (p > 1 ? ", " : "") + std::string("\"Part ") + std::to_string(100 + p) + "\"";
    b += "]}";
    return R"({"windows": ["CATIA V5"], "active": "Big.CATProduct", "products": {"A": )" + a +
           R"(, "B": )" + b +
           R"(}, "documents": [{"name": "Big.CATProduct", "product": {"partNumber": "Big",
              "components": [{"ref": "A", "count": 100}]}}]})";
}

std::unique_ptr<sim::SimSession> quietSession(bool documents) {
    auto made = sim::SimSession::fromJson(generatedSession(documents), "generated");
    made->setCallLogEnabled(false);
    return made;
}

sim::SimSession& session() {
    static std::unique_ptr<sim::SimSession> s = quietSession(true);
    return *s;
}

// The same structure with A and B stored in the top document: nothing can be replayed, and the
// walk by reference pays for asking.
sim::SimSession& sessionWithoutDocuments() {
    static std::unique_ptr<sim::SimSession> s = quietSession(false);
    return *s;
}

// The text host of the benchmarks, building the tree from the text where asked.
class StringHost : public polozkar::bench::StringHost {
public:
    explicit StringHost(bool buildTheTree) : m_build(buildTheTree) {}

    void rebuildTree() override {
        if (!m_build)
            return;
        TreeBuildResult result = buildTree(text);
        if (result.error)
            throw *result.error;
        nodes = result.tree.size();
    }

    std::size_t nodes = 0;

private:
    bool m_build;
};

void checkWalk(const StringHost& host) {
    if (host.status != "Sestav: 1001 Partu: 99000")
        throw std::runtime_error("walk failed: " + host.status);
}

void BM_LoadGeneratedSession(benchmark::State& state) {
    std::string json = generatedSession();
    for (auto _ : state)
        benchmark::DoNotOptimize(sim::SimSession::fromJson(json, "generated"));
}
BENCHMARK(BM_LoadGeneratedSession)->Unit(benchmark::kMillisecond);

// Argument 0: the literal walk, 1: the walk by reference.
WalkMode modeOf(benchmark::State& state) {
    WalkMode mode = state.range(0) == 0 ? WalkMode::Literal : WalkMode::ByReference;
    state.SetLabel(mode == WalkMode::Literal ? "literal" : "by reference");
    return mode;
}

void walk(benchmark::State& state, sim::SimSession& s) {
    WalkMode mode = modeOf(state);
    StringHost host(false);
    std::uint64_t calls = 0;
    for (auto _ : state) {
        std::uint64_t before = s.callCount();
        loadProductTree(host, host, s, mode);
        calls = s.callCount() - before;
    }
    checkWalk(host);
    state.counters["occurrences"] = static_cast<double>(kOccurrences);
    state.counters["calls"] = static_cast<double>(calls);
    state.counters["callsPerOccurrence"] =
        static_cast<double>(calls) / static_cast<double>(kOccurrences);
    state.counters["textMB"] = static_cast<double>(host.text.size()) / 1e6;
}
void BM_Walk(benchmark::State& state) {
    walk(state, session());
}
BENCHMARK(BM_Walk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WalkWithoutDocuments(benchmark::State& state) {
    walk(state, sessionWithoutDocuments());
}
BENCHMARK(BM_WalkWithoutDocuments)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Both walks write the same text.
void BM_WalksAgree(benchmark::State& state) {
    sim::SimSession& s = session();
    StringHost literal(false);
    StringHost byReference(false);
    for (auto _ : state) {
        loadProductTree(literal, literal, s, WalkMode::Literal);
        loadProductTree(byReference, byReference, s, WalkMode::ByReference);
    }
    checkWalk(byReference);
    if (literal.text != byReference.text)
        throw std::runtime_error("the walks wrote different texts");
}
BENCHMARK(BM_WalksAgree)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WalkWithCallLog(benchmark::State& state) {
    WalkMode mode = modeOf(state);
    sim::SimSession& s = session();
    StringHost host(false);
    s.setCallLogEnabled(true);
    for (auto _ : state) {
        s.clearCallLog();
        loadProductTree(host, host, s, mode);
    }
    state.counters["logged"] = static_cast<double>(s.callLog().size());
    s.clearCallLog();
    s.setCallLogEnabled(false);
    checkWalk(host);
}
BENCHMARK(BM_WalkWithCallLog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WalkAndBuildTree(benchmark::State& state) {
    WalkMode mode = modeOf(state);
    sim::SimSession& s = session();
    StringHost host(true);
    for (auto _ : state)
        loadProductTree(host, host, s, mode);
    checkWalk(host);
    state.counters["nodes"] = static_cast<double>(host.nodes);
}
BENCHMARK(BM_WalkAndBuildTree)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The progress bar's own cost: its calls for the literal walk of the generated session, without
// the walk (1,001 products entered, 99,000 parts).
void BM_WalkProgress(benchmark::State& state) {
    for (auto _ : state) {
        WalkProgress progress;
        progress.enterTop(100);
        for (int a = 0; a < 100; ++a) {
            progress.component(99, std::nullopt);
            benchmark::DoNotOptimize(progress.done());
            for (int b = 0; b < 9; ++b) {
                progress.component(100, std::nullopt);
                benchmark::DoNotOptimize(progress.done());
                for (int p = 0; p < 100; ++p)
                    progress.component(0, std::nullopt);
                progress.leave();
                for (int p = 0; p < 10; ++p)
                    progress.component(0, std::nullopt);
            }
            progress.leave();
        }
        progress.leave();
        benchmark::DoNotOptimize(progress.done());
    }
}
BENCHMARK(BM_WalkProgress)->Unit(benchmark::kMicrosecond);

// The layer's own cost: a dispatch that does nothing, reached through Object::call.
class NullDispatch : public Dispatch {
public:
    Value invoke(std::string_view, CallKind, std::span<const Value>) override { return {}; }
    std::string_view typeName() const override { return "Null"; }
};

void BM_LayerCallNoArguments(benchmark::State& state) {
    Object o(std::make_shared<NullDispatch>());
    for (auto _ : state)
        benchmark::DoNotOptimize(o.call("Count"));
}
BENCHMARK(BM_LayerCallNoArguments);

void BM_LayerCallTwoArguments(benchmark::State& state) {
    Object o(std::make_shared<NullDispatch>());
    long row = 3;
    for (auto _ : state)
        benchmark::DoNotOptimize(o.call("GetCellString", {row, 7}));
}
BENCHMARK(BM_LayerCallTwoArguments);

void BM_LayerCallTextArgument(benchmark::State& state) {
    Object o(std::make_shared<NullDispatch>());
    std::string text = "Ciste rozmery";
    for (auto _ : state)
        benchmark::DoNotOptimize(o.call("SetCellString", {1, 4, text}));
}
BENCHMARK(BM_LayerCallTextArgument);

// One simulated call for comparison: Products.Item, which makes a product handle.
void BM_SimulatedItemCall(benchmark::State& state) {
    Object app = session().createObject("Catia.application");
    Object products =
        app.get("ActiveDocument").toObject().get("Product").toObject().get("Products").toObject();
    for (auto _ : state)
        benchmark::DoNotOptimize(products.call("Item", {50}));
}
BENCHMARK(BM_SimulatedItemCall);

} // namespace
