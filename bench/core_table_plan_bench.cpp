// The content of a new drawing table for a large parts list, from the parameter text on.
#include "core/new_table_plan.h"
#include "sample_grid.h"

#include <benchmark/benchmark.h>
#include <string>
#include <variant>

namespace {

using namespace polozkar;

// Parses the default text and plans the whole table; the counters are the cell calls that
// walking the plan makes (one lookup per cell, one text call per header and part cell).
void BM_FullTablePlan(benchmark::State& state) {
    const PartsList rows = bench::sampleGrid(static_cast<std::size_t>(state.range(0)));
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
