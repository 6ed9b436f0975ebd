// "Přesun Sheetu v Catii" over a drawing of 100,000 sheets: each row's sheet looked up by name,
// one reorder_Sheets with all of them. The list's reload afterwards is refused (the list holds
// 9,999 rows), so the figure is the reorder alone plus that refusal.
#include "catia/commands/sheet_order_commands.h"
#include "catia/sim/sim_session.h"
#include "core/sheet_list.h"
#include "string_host.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace {

using namespace polozkar;
using namespace polozkar::catia;
using Json = nlohmann::json;

std::string drawingSession(long sheets) {
    Json list = Json::array();
    for (long i = 1; i <= sheets; ++i)
        list.push_back({{"name", "S" + std::to_string(i)}});
    const std::string document = "Drawing1.CATDrawing";
    Json session = {{"windows", {"CATIA V5 - [" + document + "]"}},
                    {"active", document},
                    {"documents", {{{"name", document}, {"sheets", list}}}}};
    return session.dump();
}

// The sheets in reverse order, as the user would have dragged them.
SheetList reversedList(long sheets) {
    SheetList list;
    for (long i = sheets; i >= 1; --i) {
        SheetRow row;
        row.catiaName = "S" + std::to_string(i);
        row.checked = true;
        list.rows.push_back(row);
    }
    return list;
}

void BM_ReorderSheets(benchmark::State& state) {
    const long sheets = state.range(0);
    const std::string json = drawingSession(sheets);
    PartsList parts(1);
    parts[0].cells[ColName] = "A";
    for (auto _ : state) {
        state.PauseTiming();
        auto session = sim::SimSession::fromJson(json, "bench");
        SheetList list = reversedList(sheets);
        bench::StringHost host;
        state.ResumeTiming();
        reorderSheetsInCatia(host, *session, list, parts);
        state.PauseTiming();
        const bool reloaded = host.status.rfind("Sheets nacteny", 0) == 0;
        const bool refused = host.status.rfind("6 Nacteni listu", 0) == 0;
        if (!(sheets <= 9999 ? reloaded : refused))
            throw std::runtime_error("reorder failed: " + host.status);
        session.reset();
        state.ResumeTiming();
    }
    state.counters["sheets"] = static_cast<double>(sheets);
}
BENCHMARK(BM_ReorderSheets)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
