// The walk of a simulated session of 1,000,000 occurrences through the shown main window, as
// the batch mode runs it: "Načtení stromu" (walk, Text1, tree) and "Naplň list" (parts list),
// the call log on. "peak_MB" is the process's peak resident memory so far.
#include "bench_window.h"
#include "catia/session_test/fixed_title_source.h"
#include "catia/sim/sim_session.h"
#include "peak_memory.h"
#include "ui/exact_text_edit.h"
#include "ui/form1.h"
#include "ui/scripted_dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using namespace polozkar;
using namespace polozkar::ui;

using polozkar::bench::peakMegabytes;

// The top product holds `assemblies` assemblies of 999 part occurrences in two parts.
std::string session(long assemblies) {
    return R"({"windows": ["CATIA V5 - [Big.CATProduct]"], "active": "Big.CATProduct",
      "products": {"Sub": {"components": [{"part": "Part A", "count": 500},
                                          {"part": "Part B", "count": 499}]}},
      "documents": [{"name": "Big.CATProduct", "product": {"partNumber": "Big",
        "components": [{"ref": "Sub", "count": )" +
           std::to_string(assemblies) + "}]}}]}";
}

void BM_WalkThroughTheWindow(benchmark::State& state) {
    const long assemblies = static_cast<long>(state.range(0)) / 1000;
    std::size_t textSize = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        auto sim = catia::sim::SimSession::fromJson(session(assemblies), "generated");
        catia::FixedTitleSource titles(sim->windows());
        auto form = bench::startedWindow(dir, dialogs, *sim, titles);
        form->show();
        QApplication::processEvents();
        state.ResumeTiming();

        form->findChild<QPushButton*>("Command3")->click();
        form->findChild<QPushButton*>("Command4")->click();
        QApplication::processEvents();

        state.PauseTiming();
        textSize =
            static_cast<std::size_t>(form->findChild<ExactTextEdit*>("Text1")->exactText().size());
        if (!form->findChild<QLabel*>("StatusBar1_panel1")->text().startsWith("Sestav: "))
            state.SkipWithError("the walk did not end with its counts");
        form->shutdown();
        form.reset();
        state.ResumeTiming();
    }
    state.counters["text1_chars"] = static_cast<double>(textSize);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_WalkThroughTheWindow)
    ->ArgName("occurrences")
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
