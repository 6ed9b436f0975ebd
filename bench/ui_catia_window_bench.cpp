// The simulated CATIA window over a sheet of a million cells: a command that leaves the
// drawing as it was, and the first picture of it.
#include "catia/sim/sim_session.h"
#include "catia/sim/simulated_catia.h"
#include "catia/sim/watched_catia.h"
#include "ui/catia_window.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace polozkar;

// One drawing whose sheet holds a table of 142,857 rows by 7 columns, no texts.
std::string millionCells() {
    std::string rows;
    for (int i = 0; i < 142'857; ++i)
        rows += i == 0 ? "6.8" : ",6.8";
    return R"({"windows": ["CATIA V5 - [D.CATDrawing]"], "active": "D.CATDrawing",
      "documents": [{"name": "D.CATDrawing", "activeSheet": 1, "sheets": [{"name": "S",
      "activeView": 1, "views": [{"name": "V", "tables": [{"x": 0, "y": 0, "rowSizes": [)" +
           rows + R"(], "columnSizes": [20, 20, 20, 20, 20, 20, 20]}]}]}]}]})";
}

catia::sim::WatchedCatia watched() {
    return catia::sim::WatchedCatia(
        catia::sim::inProcess(catia::sim::SimSession::fromJson(millionCells(), "bench")), true);
}

void BM_CatiaWindowUnchangedSheet(benchmark::State& state) {
    catia::sim::WatchedCatia session = watched();
    ui::CatiaWindow window(session);
    window.show();
    for (auto _ : state)
        window.followCommand();
}
BENCHMARK(BM_CatiaWindowUnchangedSheet)->Unit(benchmark::kMillisecond);

void BM_CatiaWindowFirstPicture(benchmark::State& state) {
    catia::sim::WatchedCatia session = watched();
    for (auto _ : state) {
        ui::CatiaWindow window(session);
        benchmark::DoNotOptimize(window.sheet());
    }
}
BENCHMARK(BM_CatiaWindowFirstPicture)->Unit(benchmark::kMillisecond);

} // namespace
