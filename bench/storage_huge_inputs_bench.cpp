// Inputs far beyond a usual assembly: a tree text of 1,000,000 nodes, a last list of
// 1,000,000 rows, pick lists of 100,000 entries. "peak_MB" is the process's peak resident
// memory so far: run one benchmark alone (--benchmark_filter) for its own peak.
#include "core/parts_list_builder.h"
#include "core/parts_row.h"
#include "core/tree.h"
#include "core/tree_text.h"
#include "peak_memory.h"
#include "storage/pick_list_file.h"
#include "storage/table_file.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace polozkar;

using polozkar::bench::peakMegabytes;

// The root holds assemblies of nine sub-assemblies of 100 parts each (910 nodes), then loose
// parts up to the count; 3,000 part names, assembly names repeat every 50.
std::string treeText(std::size_t nodes) {
    std::string text;
    zapsat(text, "0\tBig");
    std::size_t made = 1;
    long long ordinal = 0;
    auto part = [&](int depth, std::size_t n, const std::string& parent) {
        zapsat(text, std::to_string(depth) + "\tPart " + std::to_string(n % 3000) + "\t" + parent);
        ++made;
    };
    for (std::size_t a = 0; made + 910 <= nodes; ++a) {
        const std::string name = "Product " + std::to_string(a % 50);
        const std::string key = assemblyKey("Big", name, ++ordinal);
        zapsat(text, "1\t" + name + "\tBig\t" + key);
        ++made;
        for (std::size_t b = 0; b < 9; ++b) {
            const std::string subName = "Sub " + std::to_string(b);
            const std::string subKey = assemblyKey(key, subName, ++ordinal);
            zapsat(text, "2\t" + subName + "\t" + key + "\t" + subKey);
            ++made;
            for (std::size_t p = 0; p < 100; ++p)
                part(3, a * 7 + b * 100 + p, subKey);
        }
    }
    while (made < nodes)
        part(1, made, "Big");
    text += "\r\n";
    return text;
}

void BM_HugeTreeBuildAndPartsList(benchmark::State& state) {
    const std::string text = treeText(static_cast<std::size_t>(state.range(0)));
    std::size_t rows = 0;
    for (auto _ : state) {
        TreeBuildResult built = buildTree(text);
        if (built.error)
            state.SkipWithError(built.error->what());
        PartsListBuild list = buildPartsList(built.tree);
        rows = list.rows.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_HugeTreeBuildAndPartsList)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

fs::path benchFolder() {
    fs::path folder = fs::temp_directory_path() /
                      ("polozkar-huge-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    return folder;
}

PartsList rows(std::size_t n) {
    PartsList list(n);
    for (std::size_t i = 0; i < n; ++i) {
        PartsRow& r = list[i];
        r.cells = {"Šroub M8x20 ČSN 021143 " + std::to_string(i),
                   formatPosition(static_cast<long long>(i) + 1),
                   std::to_string(1 + i % 12),
                   i % 3 ? "" : std::to_string(2 + i / 3),
                   "Ocel 11 373",
                   "ø20 - 85",
                   i % 4 ? "" : "viz výkres"};
        r.checked = i % 3 == 0;
    }
    return list;
}

void BM_HugeLastListLoad(benchmark::State& state) {
    const fs::path folder = benchFolder();
    const fs::path file = folder / "list.txt";
    writeRowsFile(file, rows(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        PartsList grid;
        readRowsFile(file, grid);
        benchmark::DoNotOptimize(grid);
    }
    state.counters["file_MB"] = static_cast<double>(fs::file_size(file)) / 1e6;
    state.counters["peak_MB"] = peakMegabytes();
    fs::remove_all(folder);
}
BENCHMARK(BM_HugeLastListLoad)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_HugeLastListSave(benchmark::State& state) {
    const fs::path folder = benchFolder();
    const PartsList grid = rows(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        writeRowsFile(folder / "list.txt", grid);
    state.counters["peak_MB"] = peakMegabytes();
    fs::remove_all(folder);
}
BENCHMARK(BM_HugeLastListSave)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

std::vector<std::string> pickItems(std::size_t n) {
    std::vector<std::string> items;
    items.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        items.push_back("Hliník AW-6060 T6 " + std::to_string(i));
    return items;
}

void BM_HugePickListLoad(benchmark::State& state) {
    const fs::path folder = benchFolder();
    const fs::path file = folder / "Material.txt";
    writePickList(file, pickItems(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(readPickList(file));
    state.counters["peak_MB"] = peakMegabytes();
    fs::remove_all(folder);
}
BENCHMARK(BM_HugePickListLoad)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_HugePickListSave(benchmark::State& state) {
    const fs::path folder = benchFolder();
    const std::vector<std::string> items = pickItems(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        writePickList(folder / "Material.txt", items);
    fs::remove_all(folder);
}
BENCHMARK(BM_HugePickListSave)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
