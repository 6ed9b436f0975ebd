// Grid operations on a large parts list.
#include "core/grid_ops.h"
#include "sample_grid.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace polozkar;

PartsList grid(std::size_t n) {
    return polozkar::bench::sampleGrid(n);
}

// Alternately drags a row far down and back up, so the grid stays the same size and order.
void BM_MoveRow(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    PartsList rows = grid(n);
    const std::size_t a = n / 5;
    const std::size_t b = n - n / 5;
    bool down = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(down ? moveRow(rows, a, b) : moveRow(rows, b, a));
        down = !down;
    }
}
BENCHMARK(BM_MoveRow)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_SortOnce(benchmark::State& state) {
    const PartsList original = grid(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        PartsList rows = original;
        state.ResumeTiming();
        sortOnce(rows, ColName, true);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_SortOnce)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_PropagateCheck(benchmark::State& state) {
    PartsList rows = grid(static_cast<std::size_t>(state.range(0)));
    std::vector<std::size_t> selected;
    for (std::size_t i = 0; i < rows.size(); i += 10)
        selected.push_back(i);
    for (auto _ : state) {
        rows[1].checked = !rows[1].checked;
        propagateCheck(rows, 1, selected);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PropagateCheck)->Arg(10'000)->Unit(benchmark::kMillisecond);

std::vector<std::size_t> allRows(std::size_t n) {
    std::vector<std::size_t> rows(n);
    for (std::size_t i = 0; i < n; ++i)
        rows[i] = i;
    return rows;
}

// The tick of one row spread to every row of the grid, with the sheet renumbering.
void BM_PropagateCheckToAll(benchmark::State& state) {
    PartsList rows = grid(static_cast<std::size_t>(state.range(0)));
    const std::vector<std::size_t> selected = allRows(rows.size());
    for (auto _ : state) {
        rows[1].checked = !rows[1].checked;
        propagateCheck(rows, 1, selected);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PropagateCheckToAll)->Arg(20'000)->Unit(benchmark::kMillisecond);

void BM_RenumberSheets(benchmark::State& state) {
    PartsList rows = grid(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        rows[1].checked = !rows[1].checked;
        renumberSheets(rows);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RenumberSheets)->Arg(20'000)->Unit(benchmark::kMillisecond);

// A combo value written into every row.
void BM_ApplyToAll(benchmark::State& state) {
    PartsList rows = grid(static_cast<std::size_t>(state.range(0)));
    const std::vector<std::size_t> selected = allRows(rows.size());
    bool other = false;
    for (auto _ : state) {
        applyToSelected(rows, selected, ColMaterial, other ? "11 373" : "Ocel 11 523.1");
        other = !other;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ApplyToAll)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
