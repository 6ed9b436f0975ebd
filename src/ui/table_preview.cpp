#include "ui/table_preview.h"

#include "core/error.h"
#include "core/new_table_plan.h"
#include "core/parameter_text.h"
#include "core/written_table.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace polozkar::ui {

namespace {

// The enlarged preview: about a millimetre of the drawing to four pixels.
constexpr double kWindowScale = 4;

} // namespace

SheetPicture newTablePicture(std::string_view parameterText, const PartsList& grid,
                             long long* hiddenFreeRows) {
    const TableLayout layout = parseTableLayout(parameterText, WidthKey::FullTable);
    NewTablePlan plan = fullTablePlan(layout, grid);
    const long long hidden = std::max(0LL, freeRowCount(layout) - kPreviewFreeRows);
    plan.rows -= static_cast<long>(hidden);
    for (PlanRow& row : plan.partRows)
        row.row -= static_cast<long>(hidden);
    if (hiddenFreeRows)
        *hiddenFreeRows = hidden;
    return sheetPictureOf(writtenTable(plan));
}

QString previewNote(const SheetPicture::Table& table, const std::vector<CellPlace>& overruns,
                    long long hiddenFreeRows) {
    QStringList parts;
    if (!overruns.empty()) {
        const CellPlace& first = overruns.front();
        const std::size_t columns = table.columnSizes.size();
        const std::size_t i = first.row * columns + first.column;
        // Rows counted as in the drawing: the free rows left out of the picture too.
        const long long row =
            static_cast<long long>(first.row) + 1 + (first.row > 0 ? hiddenFreeRows : 0);
        parts << QString::fromUtf8("Text přesahuje buňku: %1× (první v řádku %2, sloupci %3: "
                                   "„%4“)")
                     .arg(overruns.size())
                     .arg(row)
                     .arg(first.column + 1)
                     .arg(i < table.texts.size() ? table.texts[i] : QString());
    }
    if (hiddenFreeRows > 0)
        parts << QString::fromUtf8("Volných řádků ukázáno %1 z %2")
                     .arg(kPreviewFreeRows)
                     .arg(kPreviewFreeRows + hiddenFreeRows);
    return parts.join(QStringLiteral("; "));
}

TablePreview::TablePreview(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    setTip({});
}

// The small preview says what a click does; the enlarged one has nothing to click.
void TablePreview::setTip(const QString& text) {
    if (m_fixedScale) {
        setToolTip(text);
        return;
    }
    const QString click =
        QString::fromUtf8("Klepnutí: otevře zvětšený náhled tabulky (okno „Nahled tabulky“)");
    setToolTip(text.isEmpty() ? click : text + QStringLiteral("\n\n") + click);
}

void TablePreview::showPicture(SheetPicture picture, std::vector<CellPlace> marked) {
    m_picture = std::move(picture);
    m_marked = std::move(marked);
    m_text.clear();
    m_isError = false;
    setTip(m_marked.empty()
               ? QString()
               : QString::fromUtf8("Červeně orámované buňky: jejich text přesahuje buňku"));
    sizeToPicture();
    update();
}

void TablePreview::showText(const QString& text, bool isError) {
    m_picture.reset();
    m_marked.clear();
    m_text = text;
    m_isError = isError;
    setTip(text);
    sizeToPicture();
    update();
}

void TablePreview::setFixedScale(double pixelsPerUnit) {
    m_fixedScale = pixelsPerUnit;
    setCursor(Qt::ArrowCursor);
    setTip(m_text);
    sizeToPicture();
}

PictureFrame TablePreview::frame() const {
    return PictureFrame::fitting(*m_picture, QRectF(rect()), m_fixedScale ? *m_fixedScale : 1e9);
}

void TablePreview::sizeToPicture() {
    if (!m_fixedScale)
        return;
    if (!m_picture) {
        setFixedSize(400, 120);
        return;
    }
    const QRectF all =
        PictureFrame::fitting(*m_picture, QRectF(0, 0, 1e9, 1e9), *m_fixedScale).pixelRect();
    // A table of huge sizes is shown in its first part: a widget is at most this large.
    auto side = [](double pixels) {
        return static_cast<int>(std::clamp(pixels + 1, 1.0, double(QWIDGETSIZE_MAX)));
    };
    setFixedSize(side(all.width()), side(all.height()));
}

void TablePreview::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), Qt::white);
    if (m_picture) {
        const PictureFrame at = frame();
        paintSheet(p, *m_picture, at, QRectF(event->rect()));
        if (!m_picture->tables.empty())
            markCells(p, m_picture->tables.front(), m_marked, at);
        return;
    }
    p.setPen(m_isError ? QColor(170, 0, 0) : palette().color(QPalette::PlaceholderText));
    QFont small = font();
    if (!m_fixedScale && small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * 0.8);
    p.setFont(small);
    p.drawText(rect().adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               m_text);
}

void TablePreview::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void TablePreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit shown();
}

TablePreviewWindow::TablePreviewWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TablePreviewWindow"));
    setWindowTitle(QStringLiteral("Nahled tabulky"));
    m_preview = new TablePreview;
    m_preview->setObjectName(QStringLiteral("TablePreviewLarge"));
    m_preview->setFixedScale(kWindowScale);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("TablePreviewNoteLarge"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setStyleSheet(QStringLiteral("color: #b00000; padding: 3px"));
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_note->hide();
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_preview);
    m_scroll->setBackgroundRole(QPalette::Dark);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_note);
    layout->addWidget(m_scroll);
    resize(920, 560);
}

void TablePreviewWindow::setNote(const QString& note) {
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
}

} // namespace polozkar::ui
