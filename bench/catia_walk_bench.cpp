#include "catia/dispatch.h"
#include "catia/sim/sim_session.h"
#include "catia/tree_loading.h"
#include "core/tree.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

using namespace polozkar;
using namespace polozkar::catia;

// 100,000 occurrences: the top product holds 100 assemblies A; each A holds 9 assemblies B
// among 90 parts; each B holds 100 parts. 1 + 100 + 900 products are walked.
constexpr long kOccurrences = 100000;

std::string generatedSession() {
    std::string a = "{\"components\": [";
    for (int k = 0; k < 9; ++k) {
        a += "{\"ref\": \"B\"}";
        for (int p = 1; p <= 10; ++p)
            a += ", \"Part " + std::to_string(k * 10 + p) + "\"";
        a += k < 8 ? ", " : "";
    }
    a += "]}";
    std::string b = "{\"components\": [";
    for (int p = 1; p <= 100; ++p)
        b += (p > 1 ? ", " : "") + std::string("\"Part ") + std::to_string(100 + p) + "\"";
    b += "]}";
    return R"({"windows": ["CATIA V5"], "active": "Big.CATProduct", "products": {"A": )" + a +
           R"(, "B": )" + b +
           R"(}, "documents": [{"name": "Big.CATProduct", "product": {"partNumber": "Big",
              "components": [{"ref": "A", "count": 100}]}}]})";
}

sim::SimSession& session() {
    static std::unique_ptr<sim::SimSession> s = [] {
        auto made = sim::SimSession::fromJson(generatedSession(), "generated");
        made->setCallLogEnabled(false);
        return made;
    }();
    return *s;
}

// The main window's part reduced to the minimum: the text grows in one string.
class StringHost : public CommandHost {
public:
    explicit StringHost(bool buildTheTree) : m_build(buildTheTree) {}

    void stat(const std::string& message) override { status = message; }
    void showRowCount(std::size_t) override {}
    void setBusyPointer(bool) override {}
    void setCommandsEnabled(bool) override {}
    void letPendingMessagesRun() override {}
    void commandEnded() override {}
    bool Spusteni_Catie() override { return true; }
    Answer ask(const std::string&, Buttons) override { return Answer::Cancel; }
    std::string inputBox(const std::string&, const std::string&) override { return {}; }
    void clearTreeText() override { text.clear(); }
    void zapsat(std::string_view line) override {
        text += "\r\n";
        text += line;
    }
    void rebuildTree() override {
        if (!m_build)
            return;
        TreeBuildResult result = buildTree(text);
        if (result.error)
            throw *result.error;
        nodes = result.tree.size();
    }

    std::string text;
    std::string status;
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

void BM_Walk(benchmark::State& state) {
    sim::SimSession& s = session();
    StringHost host(false);
    std::uint64_t calls = 0;
    for (auto _ : state) {
        std::uint64_t before = s.callCount();
        loadProductTree(host, s);
        calls = s.callCount() - before;
    }
    checkWalk(host);
    state.counters["occurrences"] = static_cast<double>(kOccurrences);
    state.counters["callsPerOccurrence"] =
        static_cast<double>(calls) / static_cast<double>(kOccurrences);
    state.counters["textMB"] = static_cast<double>(host.text.size()) / 1e6;
}
BENCHMARK(BM_Walk)->Unit(benchmark::kMillisecond);

void BM_WalkWithCallLog(benchmark::State& state) {
    sim::SimSession& s = session();
    StringHost host(false);
    s.setCallLogEnabled(true);
    for (auto _ : state) {
        s.clearCallLog();
        loadProductTree(host, s);
    }
    state.counters["logged"] = static_cast<double>(s.callLog().size());
    s.clearCallLog();
    s.setCallLogEnabled(false);
    checkWalk(host);
}
BENCHMARK(BM_WalkWithCallLog)->Unit(benchmark::kMillisecond);

void BM_WalkAndBuildTree(benchmark::State& state) {
    sim::SimSession& s = session();
    StringHost host(true);
    for (auto _ : state)
        loadProductTree(host, s);
    checkWalk(host);
    state.counters["nodes"] = static_cast<double>(host.nodes);
}
BENCHMARK(BM_WalkAndBuildTree)->Unit(benchmark::kMillisecond);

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
