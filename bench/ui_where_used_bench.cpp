// "Ukázat ve stromu" on a part with 50,000 occurrences in a tree of 100,000, none of them beside
// another of its name (the worst case for the selection's pieces), and "Ukázat v seznamu" back.
#include "bench_window.h"
#include "ui/exact_text_edit.h"
#include "ui/tree_model.h"

#include <QAction>
#include <QPushButton>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <string>

namespace polozkar::bench {
namespace {

// 50 assemblies, each with 1,000 "Part A" and 1,000 "Part B", alternating.
QString alternatingTree() {
    std::string text = "\r\n0\tProduct1";
    for (int a = 1; a <= 50; ++a) {
        const std::string key = "Product1|||||Sub*" + std::to_string(a) + "*";
        text += "\r\n1\tSub\tProduct1\t" + key;
        for (int i = 0; i < 1000; ++i)
            text += "\r\n2\tPart A\t" + key + "\r\n2\tPart B\t" + key;
    }
    return QString::fromStdString(text);
}

class TreeWindow : public GridWindow {
public:
    TreeWindow() : GridWindow({}) {
        control<ui::ExactTextEdit>("Text1")->setExactText(alternatingTree());
        control<QPushButton>("Command5")->click();
        control<QPushButton>("Command4")->click();
    }
};

void BM_ShowInTree(benchmark::State& state) {
    TreeWindow window;
    auto* grid = window.view();
    auto* action = window.control<QAction>("m_Ukazat_ve_stromu");
    auto* tree = window.control<QTreeView>("TreeView1");
    for (auto _ : state) {
        grid->selectionModel()->setCurrentIndex(window.model().index(0, 0),
                                                QItemSelectionModel::ClearAndSelect);
        action->trigger();
        QApplication::processEvents();
    }
    state.counters["selected"] =
        static_cast<double>(tree->selectionModel()->selectedIndexes().size());
}
BENCHMARK(BM_ShowInTree)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace polozkar::bench
