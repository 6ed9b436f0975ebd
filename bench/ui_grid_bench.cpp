// Grid editing on a large selection through the main window: its model, view and selection
// model, as a check-box click and a combo's apply button drive them.
#include "bench_window.h"
#include "core/sheet_numbering.h"
#include "sample_grid.h"
#include "ui/form1.h"
#include "ui/grid_view.h"
#include "ui/parts_list_model.h"

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace polozkar;
using namespace polozkar::ui;

PartsList grid(std::size_t n) {
    return polozkar::bench::sampleGrid(n);
}

// How the rows came to be selected: Ctrl+A or a Shift+click gives one block of all rows;
// Ctrl+clicks give one piece per row, on every row or on every other row.
enum Shape { Block = 0, RowByRow = 1, EveryOther = 2 };

// 2,000 and 20,000 rows, selected as one block and row by row.
void selectionShapes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"rows", "pieces"});
    for (Shape shape : {Block, RowByRow})
        for (long rows : {2'000L, 20'000L})
            b->Args({rows, shape});
    b->Unit(benchmark::kMillisecond);
}

// The shown main window with a grid of rows, selected in the given shape.
class Window : public bench::GridWindow {
public:
    Window(std::size_t rows, Shape shape) : GridWindow(grid(rows)) {
        if (shape == Block) {
            view()->selectAll();
        } else {
            // What a long run of Ctrl+clicks leaves (made in one go: click by click, Qt's
            // own bookkeeping takes minutes).
            QItemSelection pieces;
            for (int r = 0; r < model().rowCount(); r += shape == EveryOther ? 2 : 1)
                pieces.select(model().index(r, 0), model().index(r, ColumnCount - 1));
            view()->selectionModel()->select(pieces, QItemSelectionModel::Select);
        }
        QApplication::processEvents();
    }
    QPoint rowPlace(int row) {
        const QModelIndex index = model().index(row, 1);
        view()->scrollTo(index);
        return view()->visualRect(index).center();
    }
};

// A tick on a row's check box as the view's delegate sets it, the spread to every selected
// row, the sheet renumbering, and the repaint.
void BM_TickInSelection(benchmark::State& state) {
    Window w(static_cast<std::size_t>(state.range(0)), static_cast<Shape>(state.range(1)));
    PartsListModel& model = w.model();
    const QModelIndex toggled = model.index(1, ColName);
    for (auto _ : state) {
        const bool checked = model.rows()[1].checked;
        model.setData(toggled, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TickInSelection)->Apply(selectionShapes);

// A combo value written into every selected row by the apply button, with the repaint.
void BM_ApplyComboToSelection(benchmark::State& state) {
    Window w(static_cast<std::size_t>(state.range(0)), static_cast<Shape>(state.range(1)));
    auto* combo = w.control<QComboBox>("Combo1");
    auto* apply = w.control<QPushButton>("Command12");
    bool other = false;
    for (auto _ : state) {
        combo->setEditText(other ? QStringLiteral("11 373") : QStringLiteral("S235"));
        apply->click();
        QApplication::processEvents();
        other = !other;
    }
}
BENCHMARK(BM_ApplyComboToSelection)->Apply(selectionShapes);

// A row dragged far down and back up again while every other row is selected: the move, the
// reset of the view, and the selection put back on the rows it was on. The press holds Ctrl, so
// that it toggles one row instead of ending the selection of many pieces; the view scrolls
// between press and release, as the rows lie far apart.
void BM_DragInSelection(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    Window w(static_cast<std::size_t>(n), EveryOther);
    const int a = n / 5;
    const int b = n - n / 5;
    bool down = true;
    for (auto _ : state) {
        QWidget* viewport = w.view()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::ControlModifier, w.rowPlace(down ? a : b));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::ControlModifier,
                            w.rowPlace(down ? b : a));
        QApplication::processEvents();
        down = !down;
    }
}
BENCHMARK(BM_DragInSelection)
    ->ArgName("rows")
    ->Arg(2'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond);

} // namespace
