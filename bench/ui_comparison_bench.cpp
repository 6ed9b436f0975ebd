// "Porovnat…" on the shown main window: the table file read, the grid compared with it, the
// window's three lists filled and the marks painted. And the window "Porovnání" opened on a
// comparison where every part changed.
#include "bench_window.h"
#include "catia/automation/none_automation_backend.h"
#include "catia/session_test/fixed_title_source.h"
#include "changed_grid.h"
#include "core/comparison_lines.h"
#include "sample_grid.h"
#include "storage/table_file.h"
#include "ui/comparison_window.h"
#include "ui/form1.h"
#include "ui/parts_list_model.h"
#include "ui/qt_paths.h"
#include "ui/scripted_dialogs.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeView>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace polozkar;
using namespace polozkar::ui;

void BM_CompareWithTableFile(benchmark::State& state) {
    const bench::Lists lists = bench::changedLists(static_cast<std::size_t>(state.range(0)));
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    catia::FixedTitleSource titles{std::vector<std::string>{}};
    std::unique_ptr<catia::AutomationBackend> none = catia::createNoneBackend();
    std::unique_ptr<Form1> form = bench::startedWindow(dir, dialogs, *none, titles);
    form->show();
    auto* grid = form->findChild<QAbstractItemView*>("ListView1");
    static_cast<PartsListModel*>(grid->model())->replaceRows(lists.now);
    const QString file = dir.filePath("earlier.tab");
    writeRowsFile(toPath(file), lists.before);
    auto* compare = form->findChild<QAction*>("m_Porovnat");
    QApplication::processEvents();
    for (auto _ : state) {
        dialogs.queueAnswer(file);
        compare->trigger();
        QApplication::processEvents(); // the repaint of the grid and the window
    }
    const QString status = form->findChild<QLabel*>("StatusBar1_panel1")->text();
    if (!status.startsWith(QLatin1String("Porovnani ok")))
        state.SkipWithError(status.toStdString().c_str());
    form->shutdown();
}
BENCHMARK(BM_CompareWithTableFile)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The grid of n rows compared with its earlier table, in which every part had another count
// (and, with the second argument 1, the rows stood in the reverse order, so no row keeps its
// place and every name is looked up), and the window "Porovnání" shown on it up to its first
// paint: the earlier table and the grid's rows kept, the parts paired, the lists laid out and
// their first lines painted.
void BM_ComparisonWindowOpen(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const PartsList now = bench::sampleGrid(n);
    PartsList before = now;
    for (PartsRow& row : before)
        row.cells[ColCount] += "0";
    if (state.range(1) != 0)
        std::reverse(before.begin(), before.end());
    QWidget owner;
    owner.show();
    ComparisonWindow window(&owner);
    auto* changed = window.findChild<QTreeView*>("Porovnani_zmenene");
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        PartsList earlier = before;
        state.ResumeTiming();
        window.showComparison(QStringLiteral("bench"),
                              std::make_shared<const ComparisonLines>(std::move(earlier), now));
        QApplication::processEvents(); // the first paint
        state.PauseTiming();
        if (changed->model()->rowCount() != static_cast<int>(n))
            state.SkipWithError("not every part changed");
        window.hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ComparisonWindowOpen)
    ->Args({100'000, 0})
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
