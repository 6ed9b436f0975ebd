// The preview of a new table on "Export tabulky": from the parameter text and the grid to the
// picture on the screen (parse, plan, the written table, drawing), without the pause the tab
// waits after a change.
#include "core/parameter_text.h"
#include "sample_grid.h"
#include "ui/table_preview.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace polozkar;

// The small preview of the tab, shown, drawn anew from the text and grid.
void BM_TablePreview(benchmark::State& state) {
    const PartsList rows = bench::sampleGrid(static_cast<std::size_t>(state.range(0)));
    ui::TablePreview preview;
    preview.resize(144, 55); // 2160 x 825 twips
    preview.show();
    for (auto _ : state) {
        preview.showPicture(ui::newTablePicture(defaultParameterText(), rows));
        preview.repaint();
    }
}
BENCHMARK(BM_TablePreview)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The table planned and drawn at four pixels a millimetre into a window-sized picture; every
// text when wholeTable, else only what the window shows.
void paintAtFourPixelsPerUnit(benchmark::State& state, bool wholeTable) {
    const PartsList rows = bench::sampleGrid(static_cast<std::size_t>(state.range(0)));
    QImage viewport(920, 560, QImage::Format_RGB32);
    for (auto _ : state) {
        const ui::SheetPicture picture = ui::newTablePicture(defaultParameterText(), rows);
        const auto frame = ui::PictureFrame::fitting(picture, QRectF(0, 0, 1e9, 1e9), 4);
        QPainter p(&viewport);
        ui::paintSheet(p, picture, frame, wholeTable ? frame.pixelRect() : QRectF(viewport.rect()));
    }
}

// The enlarged preview: the same, then what its window shows at four pixels a millimetre.
void BM_TablePreviewEnlarged(benchmark::State& state) {
    paintAtFourPixelsPerUnit(state, false);
}
BENCHMARK(BM_TablePreviewEnlarged)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

// For reference: every cell text of the table drawn readable, as a picture of it all would.
void BM_TablePreviewAllTexts(benchmark::State& state) {
    paintAtFourPixelsPerUnit(state, true);
}
BENCHMARK(BM_TablePreviewAllTexts)->Arg(1'000)->Unit(benchmark::kMillisecond);

} // namespace
