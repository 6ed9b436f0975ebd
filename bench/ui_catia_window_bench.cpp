// The simulated CATIA window over a sheet of a million cells: a command without calls, a
// command whose calls leave the drawing as it was, and the first picture of it.
#include "catia/automation/object.h"
#include "catia/sim/sim_session.h"
#include "catia/sim/simulated_catia.h"
#include "catia/sim/watched_catia.h"
#include "ui/catia_window.h"
#include "ui/watched_window_session.h"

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
    ui::WatchedWindowSession windowSession(session);
    ui::CatiaWindow window(windowSession);
    window.show();
    for (auto _ : state)
        window.followCommand();
}
BENCHMARK(BM_CatiaWindowUnchangedSheet)->Unit(benchmark::kMillisecond);

// A command that only reads (the name of the active document): the window reads the session
// anew and finds the drawing as it showed it.
void BM_CatiaWindowReadingCommand(benchmark::State& state) {
    catia::sim::WatchedCatia session = watched();
    ui::WatchedWindowSession windowSession(session);
    ui::CatiaWindow window(windowSession);
    window.show();
    catia::Object document =
        session.automation().createObject("Catia.application").get("ActiveDocument").toObject();
    for (auto _ : state) {
        benchmark::DoNotOptimize(document.get("Name"));
        window.followCommand();
    }
}
BENCHMARK(BM_CatiaWindowReadingCommand)->Unit(benchmark::kMillisecond);

void BM_CatiaWindowFirstPicture(benchmark::State& state) {
    catia::sim::WatchedCatia session = watched();
    ui::WatchedWindowSession windowSession(session);
    for (auto _ : state) {
        ui::CatiaWindow window(windowSession);
        benchmark::DoNotOptimize(window.sheet());
    }
}
BENCHMARK(BM_CatiaWindowFirstPicture)->Unit(benchmark::kMillisecond);

} // namespace
