// What one automation call costs: on the simulated session in the program's own process, and
// on Windows through COM from the test automation server, in-process (a DLL) and out of
// process (a local server, as the real CATIA is); the walk of a 10,000-occurrence product
// structure each way; and through the local server the round trips (Invoke and
// GetIDsOfNames) of the walk, literal and by reference, and of "Vytvorení" of 1,000 rows.
#include "catia/commands/command_host.h"
#include "catia/commands/tree_loading.h"
#include "catia/sim/sim_session.h"
#include "string_host.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#ifdef _WIN32
#include "catia/automation/com/com_backend.h"
#include "catia/automation/value.h"
#include "catia/commands/table_create.h"
#include "catia/sim/simulated_catia.h"
#include "core/parameter_text.h"
#include "simulated_catia_through_com.h"
#include "test_server_registration.h"
#endif

namespace {

using namespace polozkar;
using namespace polozkar::catia;

// 10,000 occurrences: the top product holds 100 assemblies, each with 99 parts.
std::filesystem::path sessionFile() {
    static const std::filesystem::path file = [] {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / "polozkar-bench-com-session.json";
        std::ofstream(path, std::ios::binary)
            << R"({"windows": ["CATIA V5"], "active": "Big.CATProduct",
                  "products": {"A": {"components": [{"part": "Part 1", "count": 99}]}},
                  "documents": [{"name": "Big.CATProduct", "product": {"partNumber": "Big",
                    "components": [{"ref": "A", "count": 100}]}}]})";
        return path;
    }();
    return file;
}

using polozkar::bench::StringHost;

void oneCall(benchmark::State& state, AutomationBackend& backend) {
    Object document = backend.createObject("Catia.application").get("ActiveDocument").toObject();
    for (auto _ : state)
        benchmark::DoNotOptimize(document.get("Name"));
}

void walk(benchmark::State& state, AutomationBackend& backend,
          WalkMode mode = WalkMode::ByReference) {
    StringHost host;
    for (auto _ : state)
        loadProductTree(host, host, backend, mode);
    if (host.status != "Sestav: 101 Partu: 9900")
        throw std::runtime_error("walk failed: " + host.status);
    state.counters["occurrences"] = 10000;
}

void BM_CallSimulated(benchmark::State& state) {
    auto session = sim::SimSession::fromFile(sessionFile());
    session->setCallLogEnabled(false);
    oneCall(state, *session);
}
BENCHMARK(BM_CallSimulated);

void BM_WalkSimulated(benchmark::State& state) {
    auto session = sim::SimSession::fromFile(sessionFile());
    session->setCallLogEnabled(false);
    walk(state, *session);
}
BENCHMARK(BM_WalkSimulated)->Unit(benchmark::kMillisecond);

#ifdef _WIN32

std::unique_ptr<AutomationBackend> throughCom(com::ComServer server) {
    static const bool registered =
        (test::registerTestServer(L"Catia.application", sessionFile(), POLOZKAR_TEST_SERVER_DIR),
         true);
    (void)registered;
    return com::createComBackend(server);
}

void BM_CallComInProcess(benchmark::State& state) {
    oneCall(state, *throughCom(com::ComServer::InProcess));
}
BENCHMARK(BM_CallComInProcess);

void BM_CallComLocalServer(benchmark::State& state) {
    oneCall(state, *throughCom(com::ComServer::Local));
}
BENCHMARK(BM_CallComLocalServer)->Unit(benchmark::kMicrosecond);

void BM_WalkComInProcess(benchmark::State& state) {
    walk(state, *throughCom(com::ComServer::InProcess));
}
BENCHMARK(BM_WalkComInProcess)->Unit(benchmark::kMillisecond);

void BM_WalkComLocalServer(benchmark::State& state) {
    walk(state, *throughCom(com::ComServer::Local));
}
// Wine answers an out-of-process call in milliseconds: one walk is enough.
BENCHMARK(BM_WalkComLocalServer)->Unit(benchmark::kMillisecond)->Iterations(1);

// Round trips the session's objects got since the last time, as counters per unit.
void countRoundTrips(benchmark::State& state, sim::SimulatedCatia& catia, double units) {
    const Value counts =
        catia.automation().createObject("polozkar.TestSession").call("TakeRoundTrips");
    const auto invokes = static_cast<double>(counts.toArray().at(0).toLong());
    const auto lookups = static_cast<double>(counts.toArray().at(1).toLong());
    state.counters["invokes"] = invokes;
    state.counters["lookups"] = lookups;
    state.counters["per_unit"] = (invokes + lookups) / units;
}

void takeRoundTrips(sim::SimulatedCatia& catia) {
    catia.automation().createObject("polozkar.TestSession").call("TakeRoundTrips");
}

// Argument 0: the fast path, 1: the literal calls.
CallMode callModeOf(const benchmark::State& state) {
    return state.range(0) == 0 ? CallMode::Fast : CallMode::Literal;
}

void walkRoundTrips(benchmark::State& state, WalkMode mode) {
    auto catia = test::openThroughComServerIn(sessionFile(), POLOZKAR_TEST_SERVER_DIR);
    catia->automation().setCallMode(callModeOf(state));
    takeRoundTrips(*catia);
    walk(state, catia->automation(), mode);
    countRoundTrips(state, *catia, 10000);
}

void BM_WalkRoundTripsByReference(benchmark::State& state) {
    walkRoundTrips(state, WalkMode::ByReference);
}
BENCHMARK(BM_WalkRoundTripsByReference)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ArgName("literal")
    ->Arg(0)
    ->Arg(1);

void BM_WalkRoundTripsLiteral(benchmark::State& state) {
    walkRoundTrips(state, WalkMode::Literal);
}
BENCHMARK(BM_WalkRoundTripsLiteral)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ArgName("literal")
    ->Arg(0)
    ->Arg(1);

std::filesystem::path drawingFile() {
    static const std::filesystem::path file = [] {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / "polozkar-bench-com-drawing.json";
        std::ofstream(path, std::ios::binary)
            << R"({"windows": ["CATIA V5"], "active": "D.CATDrawing", "documents": [
                  {"name": "D.CATDrawing", "activeSheet": 1, "sheets": [{"name": "Sheet.1",
                   "activeView": 1, "views": [{"name": "Main View"}]}]}]})";
        return path;
    }();
    return file;
}

// "Vytvorení" of 1,000 rows with the default parameter text; per_unit is round trips per row.
void BM_CreateTableRoundTrips(benchmark::State& state) {
    constexpr std::size_t rows = 1000;
    PartsList grid(rows);
    for (std::size_t k = 0; k < rows; ++k)
        grid[k].cells = {"Dil " + std::to_string(k + 1),
                         formatPosition(static_cast<long long>(k + 1)),
                         "2",
                         "",
                         "11 373",
                         "D20x" + std::to_string(k),
                         "pozn."};
    auto catia = test::openThroughComServerIn(drawingFile(), POLOZKAR_TEST_SERVER_DIR);
    catia->automation().setCallMode(callModeOf(state));
    takeRoundTrips(*catia);
    StringHost host;
    for (auto _ : state)
        createPartsTable(host, catia->automation(), defaultParameterText(), grid);
    if (host.status != "Tabulka vytvorena Ok ")
        throw std::runtime_error("table not created: " + host.status);
    countRoundTrips(state, *catia, rows);
}
BENCHMARK(BM_CreateTableRoundTrips)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ArgName("literal")
    ->Arg(0)
    ->Arg(1);

#endif

} // namespace
