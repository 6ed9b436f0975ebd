// The grid compared with an earlier table of the same size.
#include "core/comparison_text.h"
#include "core/parts_comparison.h"
#include "sample_grid.h"

#include <benchmark/benchmark.h>

namespace {

using namespace polozkar;

// The earlier table and the grid after a round of design changes, positions numbered anew:
// every 10th part recounted, every 100th part of the first half renamed (it keeps its
// position), every 100th part of the second half removed (the parts after it move up, which is
// no change) and as many new parts at the end.
struct Lists {
    PartsList before;
    PartsList now;
};

Lists changedLists(std::size_t n) {
    Lists lists{bench::sampleGrid(n), {}};
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= n / 2 && i % 100 == 99)
            continue;
        PartsRow row = lists.before[i];
        if (i % 10 == 3)
            row.cells[ColCount] += "0";
        if (i < n / 2 && i % 100 == 7)
            row.cells[ColName] += " A";
        lists.now.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < lists.now.size(); ++i)
        lists.now[i].cells[ColPosition] = formatPosition(static_cast<long long>(i) + 1);
    const std::size_t removed = lists.before.size() - lists.now.size();
    for (std::size_t i = 0; i < removed; ++i) {
        PartsRow row;
        row.cells[ColName] = "Nova " + std::to_string(i);
        row.cells[ColPosition] = formatPosition(static_cast<long long>(lists.now.size()) + 1);
        row.cells[ColCount] = "1";
        lists.now.push_back(std::move(row));
    }
    return lists;
}

void BM_CompareParts(benchmark::State& state) {
    const Lists lists = changedLists(static_cast<std::size_t>(state.range(0)));
    PartsComparison comparison;
    for (auto _ : state) {
        comparison = compareParts(lists.before, lists.now);
        benchmark::DoNotOptimize(comparison);
    }
    state.counters["added"] = static_cast<double>(comparison.added.size());
    state.counters["removed"] = static_cast<double>(comparison.removed.size());
    state.counters["changed"] = static_cast<double>(comparison.changed.size());
}
BENCHMARK(BM_CompareParts)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

// With the lines of the three lists, as the window gets them.
void BM_CompareAndDescribe(benchmark::State& state) {
    const Lists lists = changedLists(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const PartsComparison comparison = compareParts(lists.before, lists.now);
        benchmark::DoNotOptimize(describeComparison(comparison, lists.before, lists.now));
    }
}
BENCHMARK(BM_CompareAndDescribe)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
