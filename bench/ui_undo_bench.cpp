// The grid's history through the main window: what its steps of single cells keep in memory,
// and what taking one back and doing it again costs on a large grid.
#include "bench_window.h"
#include "sample_grid.h"
#include "ui/form1.h"
#include "ui/grid_view.h"
#include "ui/parts_list_model.h"

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QUndoStack>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace polozkar;
using namespace polozkar::ui;

constexpr int kSteps = 100;
constexpr double kStepsBudgetBytes = 1024.0 * 1024.0;

// The bytes the heap hands out now (glibc).
double heapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

// The shown main window with a grid of n rows.
class Window : public bench::GridWindow {
public:
    explicit Window(std::size_t rows) : GridWindow(bench::sampleGrid(rows)) {
        QApplication::processEvents();
    }

    // Step i of a run: a name typed in place (as the view's editor sets it), or a material
    // applied to the one selected row by its button; each text a new one.
    void singleCellStep(int i) {
        const int row = (i * 97) % model().rowCount();
        ++m_texts;
        if (i % 2 == 0) {
            model().setData(model().index(row, ColName), QStringLiteral("Hridel %1").arg(m_texts),
                            Qt::EditRole);
            return;
        }
        QItemSelectionModel* selection = view()->selectionModel();
        selection->select(model().index(row, 0),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        control<QComboBox>("Combo1")->setEditText(QStringLiteral("S235 %1").arg(m_texts));
        control<QPushButton>("Command12")->click();
    }

private:
    int m_texts = 0;
};

// 100 single-cell steps on the grid, then the memory the history holds for them: what clearing
// it gives back to the heap (the pick list that grows with each new material is no part of it).
void BM_HundredSingleCellSteps(benchmark::State& state) {
    Window w(static_cast<std::size_t>(state.range(0)));
    QUndoStack& history = w.model().history();
    history.clear();
    double added = 0;
    bool stepEach = true;
    for (auto _ : state) {
        for (int i = 0; i < kSteps; ++i)
            w.singleCellStep(i);
        QApplication::processEvents();
        state.PauseTiming();
        stepEach = stepEach && history.count() == kSteps;
        const double withSteps = heapInUse();
        history.clear();
        added = std::max(added, withSteps - heapInUse());
        state.ResumeTiming();
    }
    state.counters["history_KB"] = added / 1024.0;
    if (!stepEach)
        state.SkipWithError("not one step per edit");
    else if (added >= kStepsBudgetBytes)
        state.SkipWithError("the steps keep 1 MB or more");
}
BENCHMARK(BM_HundredSingleCellSteps)->ArgName("rows")->Arg(10'000)->Unit(benchmark::kMillisecond);

// Undoes and redoes the last step each round, with the repaint.
void undoAndRedo(benchmark::State& state, QUndoStack& history) {
    for (auto _ : state) {
        history.undo();
        QApplication::processEvents();
        history.redo();
        QApplication::processEvents();
    }
}

// Ctrl+Z and Ctrl+Y of a single-cell step, with the repaint.
void BM_UndoRedoSingleCell(benchmark::State& state) {
    Window w(static_cast<std::size_t>(state.range(0)));
    QUndoStack& history = w.model().history();
    w.singleCellStep(0);
    QApplication::processEvents();
    undoAndRedo(state, history);
}
BENCHMARK(BM_UndoRedoSingleCell)->ArgName("rows")->Arg(10'000)->Unit(benchmark::kMillisecond);

// Ctrl+Z and Ctrl+Y of loading a whole other list into the grid, with the repaint.
void BM_UndoRedoWholeList(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    Window w(n);
    QUndoStack& history = w.model().history();
    PartsList other = bench::sampleGrid(n + 1);
    w.model().replaceRows(std::move(other));
    QApplication::processEvents();
    undoAndRedo(state, history);
}
BENCHMARK(BM_UndoRedoWholeList)->ArgName("rows")->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
