#include "core/parts_row.h"
#include "storage/cp1250.h"
#include "storage/row_line.h"
#include "storage/table_file.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using polozkar::PartsList;
using polozkar::PartsRow;

constexpr int kRows = 10000;

PartsList realisticRows() {
    const char* names[] = {"Šroub M8x20 ČSN 021143", "Deska základní",  "Příruba DN50",
                           "Žebro výztužné",         "Úhelník 50x50x5", "Čep ø20 kalený"};
    const char* materials[] = {"S235JR", "Ocel 11 373", "11 523.1", "Hliník AW-6060", ""};
    const char* sizes[] = {"40x40", "P10 - 250x180", "TR 60.3x4 - 1200", "ø20 - 85", ""};
    const char* notes[] = {"", "svařenec", "povrchová úprava: žárově zinkováno", "viz výkres"};
    PartsList rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        PartsRow row;
        row.cells[polozkar::ColName] = std::string(names[i % 6]) + " " + std::to_string(i);
        row.cells[polozkar::ColPosition] = polozkar::formatPosition(i + 1);
        row.cells[polozkar::ColCount] = std::to_string(1 + i % 12);
        row.checked = i % 3 == 0;
        row.cells[polozkar::ColSheet] = row.checked ? std::to_string(2 + i / 3) : "";
        row.cells[polozkar::ColMaterial] = materials[i % 5];
        row.cells[polozkar::ColSize] = sizes[i % 5];
        row.cells[polozkar::ColNote] = notes[i % 4];
        rows.push_back(std::move(row));
    }
    return rows;
}

fs::path benchFolder() {
    fs::path folder = fs::temp_directory_path() /
                      ("polozkar-storage-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    return folder;
}

void BM_SaveRows(benchmark::State& state) {
    const PartsList rows = realisticRows();
    const fs::path folder = benchFolder();
    const fs::path file = folder / "list.txt";
    for (auto _ : state)
        polozkar::writeRowsFile(file, rows);
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveRows)->Unit(benchmark::kMillisecond);

void BM_LoadRows(benchmark::State& state) {
    const fs::path folder = benchFolder();
    const fs::path file = folder / "list.txt";
    polozkar::writeRowsFile(file, realisticRows());
    for (auto _ : state) {
        PartsList grid;
        polozkar::readRowsFile(file, grid);
        benchmark::DoNotOptimize(grid.data());
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_LoadRows)->Unit(benchmark::kMillisecond);

// The same save without the disk: what the row lines and the code page cost alone.
void BM_FormatAndEncodeRows(benchmark::State& state) {
    const PartsList rows = realisticRows();
    for (auto _ : state) {
        std::string text;
        for (const PartsRow& row : rows) {
            polozkar::appendRowLine(text, row);
            text += "\r\n";
        }
        std::string bytes = polozkar::utf8ToCp1250(text);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_FormatAndEncodeRows)->Unit(benchmark::kMillisecond);

} // namespace
