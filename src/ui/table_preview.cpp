#include "ui/table_preview.h"

#include "core/error.h"
#include "core/new_table_plan.h"
#include "core/parameter_text.h"
#include "core/written_table.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace polozkar::ui {

namespace {

// The enlarged preview: about a millimetre of the drawing to four pixels.
constexpr double kWindowScale = 4;

} // namespace

SheetPicture newTablePicture(std::string_view parameterText, const PartsList& grid) {
    const TableLayout layout = parseTableLayout(parameterText, WidthKey::FullTable);
    return sheetPictureOf(writtenTable(fullTablePlan(layout, grid)));
}

TablePreview::TablePreview(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void TablePreview::showPicture(SheetPicture picture) {
    m_picture = std::move(picture);
    m_text.clear();
    m_isError = false;
    setToolTip(QString());
    sizeToPicture();
    update();
}

void TablePreview::showText(const QString& text, bool isError) {
    m_picture.reset();
    m_text = text;
    m_isError = isError;
    setToolTip(text);
    sizeToPicture();
    update();
}

void TablePreview::setFixedScale(double pixelsPerUnit) {
    m_fixedScale = pixelsPerUnit;
    setCursor(Qt::ArrowCursor);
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
    setFixedSize(static_cast<int>(all.width() + 1), static_cast<int>(all.height() + 1));
}

void TablePreview::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), Qt::white);
    if (m_picture) {
        paintSheet(p, *m_picture, frame(), QRectF(event->rect()));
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
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_preview);
    m_scroll->setBackgroundRole(QPalette::Dark);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    resize(920, 560);
}

} // namespace polozkar::ui
