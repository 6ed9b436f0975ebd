#include "catia/automation/automation_backend.h"
#include "catia/automation/dispatch.h"
#include "catia/commands/table_create.h"
#include "catia/sim/sim_session.h"
#include "core/parameter_text.h"
#include "string_host.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace {

using namespace polozkar;
using namespace polozkar::catia;

constexpr std::size_t kRows = 1000;

// The calls "Vytvorení" makes with the default text and N grid rows: the prologue and the way
// to the view's tables (7), Add, SetrowSize, 7 SetColumnSize, per cell of the N + 6 rows a
// lookup and a font size, 7 header and 7 N part cells, then the selection emptied, the table
// added and the line width set through the visual properties (5).
constexpr std::uint64_t expectedCalls(std::uint64_t n) {
    return 7 + 1 + 1 + 7 + 2 * 7 * (n + 6) + 7 * (n + 1) + 5;
}

PartsList grid(std::size_t n) {
    PartsList rows(n);
    for (std::size_t k = 0; k < n; ++k) {
        rows[k].cells = {"Dil " + std::to_string(k + 1),
                         formatPosition(static_cast<long long>(k + 1)),
                         "2",
                         k % 5 == 0 ? std::to_string(k / 5 + 1) : "",
                         "11 373",
                         "D20x" + std::to_string(k),
                         "pozn."};
        rows[k].checked = !rows[k].cells[ColSheet].empty();
    }
    return rows;
}

const char* const kDrawing =
    R"({"windows": ["CATIA V5"], "active": "D.CATDrawing", "documents": [{"name": "D.CATDrawing",
        "activeSheet": 1, "sheets": [{"name": "Sheet.1", "activeView": 1,
        "views": [{"name": "Main View"}]}]}]})";

using polozkar::bench::StringHost;

// An automation object that answers every call at once with itself, or with the drawing's name
// where a name is asked for: what is left to time is the program's own work.
class NullObject final : public Dispatch {
public:
    Value invoke(std::string_view member, CallKind, std::span<const Value>) override {
        ++calls;
        if (member == "Name")
            return std::string("D.CATDrawing");
        return Object(self.lock());
    }
    std::string_view typeName() const override { return "Null"; }

    std::weak_ptr<NullObject> self;
    std::uint64_t calls = 0;
};

class NullBackend : public AutomationBackend {
public:
    NullBackend() : m_object(std::make_shared<NullObject>()) { m_object->self = m_object; }
    Object createObject(std::string_view) override { return Object(m_object); }
    std::uint64_t calls() const { return m_object->calls; }

private:
    std::shared_ptr<NullObject> m_object;
};

void check(const StringHost& host, std::uint64_t calls, std::size_t n) {
    if (host.status != "Tabulka vytvorena Ok ")
        throw std::runtime_error("table not created: " + host.status);
    if (calls != expectedCalls(n))
        throw std::runtime_error("calls made: " + std::to_string(calls) + ", expected " +
                                 std::to_string(expectedCalls(n)));
}

// Against the in-process session: every call is dispatched, checked and stored as CATIA would.
void BM_CreatePartsTable(benchmark::State& state) {
    const PartsList rows = grid(kRows);
    const std::string text = defaultParameterText();
    StringHost host;
    std::uint64_t calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = sim::SimSession::fromJson(kDrawing, "bench");
        session->setCallLogEnabled(false);
        state.ResumeTiming();
        createPartsTable(host, *session, text, rows);
        calls = session->callCount();
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    check(host, calls, kRows);
    state.counters["calls"] = static_cast<double>(calls);
    state.counters["expectedCalls"] = static_cast<double>(expectedCalls(kRows));
}
BENCHMARK(BM_CreatePartsTable)->Unit(benchmark::kMillisecond);

// The same command with calls that cost nothing: the program's own time.
void BM_CreatePartsTableOwnTime(benchmark::State& state) {
    const PartsList rows = grid(kRows);
    const std::string text = defaultParameterText();
    StringHost host;
    NullBackend backend;
    std::uint64_t calls = 0;
    for (auto _ : state) {
        std::uint64_t before = backend.calls();
        createPartsTable(host, backend, text, rows);
        calls = backend.calls() - before;
    }
    check(host, calls, kRows);
    state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_CreatePartsTableOwnTime)->Unit(benchmark::kMillisecond);

} // namespace
