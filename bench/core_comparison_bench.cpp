// The grid compared with an earlier table of the same size.
#include "changed_grid.h"
#include "core/comparison_text.h"
#include "core/parts_comparison.h"

#include <benchmark/benchmark.h>

namespace {

using namespace polozkar;

void BM_CompareParts(benchmark::State& state) {
    const bench::Lists lists = bench::changedLists(static_cast<std::size_t>(state.range(0)));
    PartsComparison comparison;
    for (auto _ : state) {
        comparison = compareParts(lists.before, lists.now);
        benchmark::DoNotOptimize(comparison);
    }
    state.counters["added"] = static_cast<double>(comparison.added.size());
    state.counters["removed"] = static_cast<double>(comparison.removed.size());
    state.counters["changed"] = static_cast<double>(comparison.changed.size());
}
BENCHMARK(BM_CompareParts)->Arg(1'000)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// With every line of the three lists made, as a dump of the whole comparison reads them (the
// window makes only the lines it shows).
void BM_CompareAndDescribe(benchmark::State& state) {
    const bench::Lists lists = bench::changedLists(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const PartsComparison comparison = compareParts(lists.before, lists.now);
        benchmark::DoNotOptimize(describeComparison(comparison, lists.before, lists.now));
    }
}
BENCHMARK(BM_CompareAndDescribe)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
