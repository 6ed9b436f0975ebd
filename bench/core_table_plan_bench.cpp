// The content of a new drawing table for a large parts list, from the parameter text on.
#include "core/new_table_plan.h"

#include <benchmark/benchmark.h>
#include <string>
#include <variant>

namespace {

using namespace polozkar;

PartsList grid(std::size_t n) {
    PartsList rows(n);
    for (std::size_t i = 0; i < n; ++i) {
        PartsRow& r = rows[i];
        r.cells[ColName] = "Part " + std::to_string(100000 + (i * 7919) % n);
        r.cells[ColPosition] = formatPosition(static_cast<long long>(i) + 1);
        r.cells[ColCount] = std::to_string(1 + i % 12);
        r.cells[ColSheet] = i % 5 == 0 ? std::to_string(2 + i / 5) : "";
        r.cells[ColMaterial] = i % 3 ? "11 373" : "Ocel 11 523.1";
        r.cells[ColSize] = "KR 20x" + std::to_string(i % 200);
        r.cells[ColNote] = i % 4 ? "" : "kalit";
        r.checked = i % 5 == 0;
    }
    return rows;
}

// Parses the default text and plans the whole table; the counters are the cell calls that
// walking the plan makes (one lookup per cell, one text call per header and part cell).
void BM_FullTablePlan(benchmark::State& state) {
    const PartsList rows = grid(static_cast<std::size_t>(state.range(0)));
    std::size_t lookups = 0;
    std::size_t texts = 0;
    for (auto _ : state) {
        NewTablePlan plan =
            fullTablePlan(parseTableLayout(defaultParameterText(), WidthKey::FullTable), rows);
        lookups = static_cast<std::size_t>(plan.rows * plan.columns);
        texts = plan.headerTexts.size();
        for (const PlanRow& row : plan.partRows)
            texts += row.cells.size();
        benchmark::DoNotOptimize(plan);
    }
    state.counters["cell_lookups"] = static_cast<double>(lookups);
    state.counters["text_calls"] = static_cast<double>(texts);
}
BENCHMARK(BM_FullTablePlan)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
