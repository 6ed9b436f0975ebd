#include "ui/sheet_picture.h"

#include "core/written_table.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#ifdef POLOZKAR_HAVE_SVG
#include <QSvgGenerator>
#endif
#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

namespace polozkar::ui {

namespace {

constexpr double kMargin = 5;           // drawing units around what is drawn
constexpr double kLongSide = 1600;      // pixels the longer side of a rendered picture gets at most
constexpr double kMaxScale = 10;        // pixels per drawing unit at most in a rendered picture
constexpr double kTextWidthRatio = 0.6; // width of a letter per font size, for the bounds
// A line width is an index of CATIA's thickness table, not millimetres; without the table at
// hand each step counts as its first entry's 0.13 mm.
constexpr double kThicknessPerWidthStep = 0.13;
// A cell's text keeps this far from the cell lines (drawing units), as a table style's margin.
constexpr double kCellInset = 1.0;
// Cell texts of a new table stand at the middle of the cell's left side (CatTableMiddleLeft).
constexpr int kCellTextAnchor = 1;
// A text whose capitals would be lower than this (pixels) cannot be read: a stroke stands in.
constexpr double kSmallestReadableText = 3.0;
// The font size of a text the session gives none (a cell beyond those it holds).
constexpr double kDefaultFontSize = 3.5;
// Sizes and places beyond this (drawing units, 100 km) are drawn as this: a sum of them stays
// finite, and so does every pixel worked out from them.
constexpr double kLargestDrawn = 1e8;
// The shorter side of a rendered picture is at least this share of the longer: a table of
// many rows keeps a picture that can be written and clicked.
constexpr double kLeastSideShare = 1.0 / 16;

double drawable(double v) {
    if (std::isnan(v))
        return 0;
    return std::clamp(v, -kLargestDrawn, kLargestDrawn);
}

std::vector<double> drawable(std::vector<double> v) {
    for (double& d : v)
        d = drawable(d);
    return v;
}

// A CatTablePosition counts top, middle, bottom down each column of left, centre, right:
// 0 top left, 1 middle left, 2 bottom left, 3 top centre, ..., 8 bottom right.
double horizontalShare(int anchor) {
    return (std::clamp(anchor, 0, 8) / 3) * 0.5;
}
double verticalShare(int anchor) {
    return (std::clamp(anchor, 0, 8) % 3) * 0.5;
}

double sum(const std::vector<double>& v) {
    return std::accumulate(v.begin(), v.end(), 0.0);
}

// A session keeps no number that is not finite: the one it holds is taken for none.
double given(double v, double absent) {
    return std::isfinite(v) ? v : absent;
}

std::vector<double> sizes(const std::vector<double>& v) {
    std::vector<double> out;
    out.reserve(v.size());
    for (double d : v)
        out.push_back(drawable(given(d, 0)));
    return out;
}

SheetPicture::Table tableOf(const catia::sim::SessionSnapshot::Table& o) {
    SheetPicture::Table t;
    t.x = drawable(given(o.x, 0));
    t.y = drawable(given(o.y, 0));
    t.anchorPoint = static_cast<int>(std::clamp<long long>(o.anchorPoint, INT_MIN, INT_MAX));
    t.lineWidth = std::clamp(static_cast<double>(o.lineWidth), 0.0, 100.0);
    t.rowSizes = sizes(o.rowSizes);
    t.columnSizes = sizes(o.columnSizes);
    const std::size_t count = t.rowSizes.size() * t.columnSizes.size();
    t.texts.assign(count, QString());
    t.fontSizes.assign(count, kDefaultFontSize);
    for (std::size_t i = 0; i < std::min(count, o.cells.size()); ++i) {
        t.texts[i] = QString::fromStdString(o.cells[i].text);
        t.fontSizes[i] = drawable(given(o.cells[i].fontSize, kDefaultFontSize));
    }
    return t;
}

// A document without an active sheet is drawn by its first.
const catia::sim::SessionSnapshot::Sheet* activeSheet(const catia::sim::SessionSnapshot& state,
                                                      QString& error) {
    if (state.activeDocument < 1 || state.activeDocument > state.documents.size()) {
        error = QStringLiteral("no document is active");
        return nullptr;
    }
    const catia::sim::SessionSnapshot::Document& doc = state.documents[state.activeDocument - 1];
    const std::size_t index = doc.activeSheet ? doc.activeSheet : 1;
    if (index > doc.sheets.size()) {
        error = QStringLiteral("the active document \"%1\" has no active sheet")
                    .arg(QString::fromStdString(doc.name));
        return nullptr;
    }
    return &doc.sheets[index - 1];
}

// What the sheet covers, in drawing units, with the margin.
QRectF bounds(const SheetPicture& sheet) {
    QRectF box;
    auto unite = [&box](const QRectF& r) { box = box.isNull() ? r : box.united(r); };
    for (const SheetPicture::Table& t : sheet.tables)
        unite(t.frame());
    for (const SheetPicture::Text& t : sheet.texts)
        unite(QRectF(t.x, t.y,
                     kTextWidthRatio * t.fontSize *
                         static_cast<double>(std::max<qsizetype>(1, t.text.size())),
                     t.fontSize));
    if (box.isNull())
        box = QRectF(0, 0, 100, 100);
    return box.adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

// Draws texts by the height of their capitals, as a drawing gives a text's size.
class TextPen {
public:
    explicit TextPen(QPainter& p) : m_p(p) {
        QFont probe(QStringLiteral("DejaVu Sans"));
        probe.setPixelSize(100);
        m_capShare = std::max(0.3, QFontMetricsF(probe).capHeight() / 100);
    }

    // The text with its capitals capHeight pixels high, the point of their band that anchor
    // names at `at` (pixels).
    void draw(const QString& text, double capHeight, const QPointF& at, int anchor) {
        const double share = horizontalShare(anchor);
        const double baseline = at.y() + (1 - verticalShare(anchor)) * capHeight;
        if (capHeight < kSmallestReadableText) {
            const double length = kTextWidthRatio * capHeight * static_cast<double>(text.size());
            m_p.fillRect(QRectF(at.x() - share * length, baseline - 0.8 * capHeight, length,
                                std::max(1.0, 0.6 * capHeight)),
                         QColor(150, 150, 150));
            return;
        }
        use(capHeight);
        const double width = share == 0 ? 0 : m_metrics->horizontalAdvance(text);
        m_p.drawText(QPointF(at.x() - share * width, baseline), text);
    }

private:
    void use(double capHeight) {
        const int pixelSize = static_cast<int>(std::clamp(capHeight / m_capShare + 0.5, 1.0, 1e6));
        if (pixelSize == m_pixelSize)
            return;
        m_pixelSize = pixelSize;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixelSize);
        m_p.setFont(font);
        m_metrics.emplace(font);
    }

    QPainter& m_p;
    double m_capShare = 0.73;
    int m_pixelSize = 0;
    std::optional<QFontMetricsF> m_metrics;
};

void drawTable(QPainter& p, TextPen& pen, const SheetPicture::Table& t, const PictureFrame& frame,
               const QRectF& exposed) {
    const QRectF box = t.frame();
    const QRectF outline(frame.toPixels(box.left(), box.bottom()),
                         frame.toPixels(box.right(), box.top()));
    const double thickness = std::max(1.0, frame.pixels(t.lineWidth * kThicknessPerWidthStep));
    if (!outline.adjusted(-thickness, -thickness, thickness, thickness).intersects(exposed))
        return;
    const std::size_t columns = t.columnSizes.size();

    // Texts first, lines over them, as the drawing's lines lie over the texts.
    p.setPen(Qt::black);
    const double inset = kCellInset + t.lineWidth * kThicknessPerWidthStep / 2;
    const double horizontal = horizontalShare(kCellTextAnchor);
    const double vertical = verticalShare(kCellTextAnchor);
    double top = box.bottom(); // QRectF's bottom is the larger y: the drawing's top
    // Of rows thinner than a pixel, one per pixel row is drawn: the cost stays that of the
    // pixels, however many rows the table has.
    double lastTextRow = -1e300;
    for (std::size_t r = 0; r < t.rowSizes.size(); ++r) {
        const double height = t.rowSizes[r];
        const double rowTop = frame.toPixels(0, top).y();
        const double rowBottom = frame.toPixels(0, top - height).y();
        top -= height;
        if (rowBottom < exposed.top() - frame.pixels(height) ||
            rowTop > exposed.bottom() + frame.pixels(height))
            continue; // a text may reach a little over its row
        if (rowBottom - lastTextRow < 1)
            continue;
        lastTextRow = rowBottom;
        double left = box.left();
        for (std::size_t c = 0; c < columns; ++c) {
            const double width = t.columnSizes[c];
            const std::size_t i = r * columns + c;
            if (i < t.texts.size() && !t.texts[i].isEmpty()) {
                const QPointF at(left + inset + horizontal * (width - 2 * inset),
                                 top + height - inset - vertical * (height - 2 * inset));
                pen.draw(t.texts[i], frame.pixels(t.fontSizes[i]), frame.toPixels(at.x(), at.y()),
                         kCellTextAnchor);
            }
            left += width;
        }
    }

    // A line thinner than a pixel is a pixel wide and as much lighter.
    const double exact = frame.pixels(t.lineWidth * kThicknessPerWidthStep);
    QPen line(exact >= 1 ? QColor(Qt::black)
                         : QColor(0, 0, 0, static_cast<int>(255 * std::max(0.4, exact))));
    line.setWidthF(thickness);
    line.setCapStyle(Qt::FlatCap);
    p.setPen(line);
    double y = box.bottom();
    double lastLine = -1e300;
    for (std::size_t r = 0; r + 1 < t.rowSizes.size(); ++r) {
        y -= t.rowSizes[r];
        const double py = frame.toPixels(0, y).y();
        if (py >= exposed.top() - thickness && py <= exposed.bottom() + thickness &&
            py - lastLine >= 1) {
            p.drawLine(QPointF(outline.left(), py), QPointF(outline.right(), py));
            lastLine = py;
        }
    }
    double x = box.left();
    for (std::size_t c = 0; c + 1 < columns; ++c) {
        x += t.columnSizes[c];
        const double px = frame.toPixels(x, 0).x();
        p.drawLine(QPointF(px, std::max(outline.top(), exposed.top() - thickness)),
                   QPointF(px, std::min(outline.bottom(), exposed.bottom() + thickness)));
    }
    // The frame in one piece with mitred joins: its corners stay whole.
    line.setJoinStyle(Qt::MiterJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    p.drawRect(outline);
}

} // namespace

double SheetPicture::Table::width() const {
    return sum(columnSizes);
}

double SheetPicture::Table::height() const {
    return sum(rowSizes);
}

QRectF SheetPicture::Table::frame() const {
    const double w = width();
    const double h = height();
    const double left = x - horizontalShare(anchorPoint) * w;
    const double topY = y + verticalShare(anchorPoint) * h;
    return QRectF(left, topY - h, w, h);
}

SheetPicture sheetPictureOf(const catia::sim::SessionSnapshot::Sheet& sheet) {
    SheetPicture out;
    int viewPosition = 0;
    for (const catia::sim::SessionSnapshot::View& view : sheet.views) {
        ++viewPosition;
        int tablePosition = 0;
        for (const catia::sim::SessionSnapshot::Table& t : view.tables) {
            SheetPicture::Table& table = out.tables.emplace_back(tableOf(t));
            table.view = viewPosition;
            table.table = ++tablePosition;
        }
        for (const catia::sim::SessionSnapshot::Text& t : view.texts)
            out.texts.push_back({QString::fromStdString(t.text), drawable(given(t.x, 0)),
                                 drawable(given(t.y, 0)),
                                 drawable(given(t.fontSize, kDefaultFontSize))});
    }
    return out;
}

SheetPicture sheetPictureOf(const WrittenTable& written) {
    SheetPicture out;
    SheetPicture::Table& t = out.tables.emplace_back();
    t.view = 1;
    t.table = 1;
    t.x = drawable(written.x);
    t.y = drawable(written.y);
    t.anchorPoint = static_cast<int>(written.anchorPoint);
    t.lineWidth = std::clamp(static_cast<double>(written.lineWidth), 0.0, 100.0);
    t.rowSizes = drawable(written.rowSizes);
    t.columnSizes = drawable(written.columnSizes);
    t.texts.reserve(written.cells.size());
    t.fontSizes.reserve(written.cells.size());
    for (std::size_t r = 0; r < written.rows(); ++r)
        for (std::size_t c = 0; c < written.columns(); ++c) {
            t.texts.push_back(QString::fromStdString(written.cell(r, c)));
            t.fontSizes.push_back(drawable(written.fontSizes[r]));
        }
    return out;
}

PictureFrame PictureFrame::fitting(const SheetPicture& picture, const QRectF& target,
                                   double maxScale) {
    const QRectF box = bounds(picture);
    const double scale =
        std::min({maxScale, target.width() / box.width(), target.height() / box.height()});
    return PictureFrame(box, std::max(scale, 1e-6), target.topLeft());
}

QPointF PictureFrame::toPixels(double x, double y) const {
    return {m_origin.x() + (x - m_box.left()) * m_scale,
            m_origin.y() + (m_box.bottom() - y) * m_scale};
}

QPointF PictureFrame::toDrawing(const QPointF& pixel) const {
    return {m_box.left() + (pixel.x() - m_origin.x()) / m_scale,
            m_box.bottom() - (pixel.y() - m_origin.y()) / m_scale};
}

QRectF PictureFrame::pixelRect() const {
    return QRectF(m_origin, QSizeF(m_box.width() * m_scale, m_box.height() * m_scale));
}

void paintSheet(QPainter& p, const SheetPicture& picture, const PictureFrame& frame,
                const QRectF& exposed) {
    p.save();
    p.fillRect(frame.pixelRect().intersected(exposed), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    TextPen pen(p);
    for (const SheetPicture::Table& t : picture.tables)
        drawTable(p, pen, t, frame, exposed);
    p.setPen(Qt::black);
    for (const SheetPicture::Text& t : picture.texts)
        pen.draw(t.text, frame.pixels(t.fontSize), frame.toPixels(t.x, t.y), 2); // bottom left
    p.restore();
}

std::vector<CellPlace> overrunningCells(const SheetPicture::Table& t) {
    QFont probe(QStringLiteral("DejaVu Sans"));
    probe.setPixelSize(100);
    const QFontMetricsF metrics(probe);
    const double capShare = std::max(0.3, metrics.capHeight() / 100);
    const double inset = kCellInset + t.lineWidth * kThicknessPerWidthStep / 2;
    const std::size_t columns = t.columnSizes.size();
    std::vector<CellPlace> out;
    for (std::size_t i = 0; i < t.texts.size() && columns > 0; ++i) {
        const QString& text = t.texts[i];
        if (text.isEmpty())
            continue;
        const double em = t.fontSizes[i] / capShare; // drawing units per pixel size
        const double room = t.columnSizes[i % columns] - inset;
        // No letter is wider than its font size: most cells need no measuring.
        if (em * static_cast<double>(text.size()) <= room)
            continue;
        if (metrics.horizontalAdvance(text) / 100 * em > room)
            out.push_back({i / columns, i % columns});
    }
    return out;
}

void markCells(QPainter& p, const SheetPicture::Table& t, const std::vector<CellPlace>& cells,
               const PictureFrame& frame) {
    if (cells.empty())
        return;
    const QRectF box = t.frame();
    std::vector<double> rowTops(t.rowSizes.size() + 1, box.bottom());
    for (std::size_t r = 0; r < t.rowSizes.size(); ++r)
        rowTops[r + 1] = rowTops[r] - t.rowSizes[r];
    std::vector<double> columnLefts(t.columnSizes.size() + 1, box.left());
    for (std::size_t c = 0; c < t.columnSizes.size(); ++c)
        columnLefts[c + 1] = columnLefts[c] + t.columnSizes[c];
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(220, 0, 0), 2));
    p.setBrush(QColor(255, 0, 0, 40));
    for (const CellPlace& cell : cells) {
        if (cell.row >= t.rowSizes.size() || cell.column >= t.columnSizes.size())
            continue;
        const QRectF area(frame.toPixels(columnLefts[cell.column], rowTops[cell.row]),
                          frame.toPixels(columnLefts[cell.column + 1], rowTops[cell.row + 1]));
        p.drawRect(area.normalized().adjusted(1, 1, -1, -1));
    }
    p.restore();
}

std::optional<std::size_t> tableAt(const SheetPicture& picture, const PictureFrame& frame,
                                   const QPointF& pixel) {
    const QPointF at = frame.toDrawing(pixel);
    for (std::size_t i = picture.tables.size(); i-- > 0;)
        if (picture.tables[i].frame().contains(at))
            return i;
    return std::nullopt;
}

namespace {

// Where render puts the whole sheet: the longer side at most kLongSide pixels, at most kMaxScale
// pixels per drawing unit.
struct RenderFrame {
    PictureFrame frame;
    QSize size;
};

RenderFrame renderFrameOf(const SheetPicture& sheet) {
    QRectF box = bounds(sheet);
    const double longer = std::max(box.width(), box.height());
    const double least = longer * kLeastSideShare;
    if (box.width() < least)
        box.adjust(-(least - box.width()) / 2, 0, (least - box.width()) / 2, 0);
    if (box.height() < least)
        box.adjust(0, -(least - box.height()) / 2, 0, (least - box.height()) / 2);
    const double scale = std::min(kMaxScale, kLongSide / longer);
    const PictureFrame frame(box, scale);
    return {frame, QSize(std::max(1, static_cast<int>(frame.pixels(box.width()) + 0.5)),
                         std::max(1, static_cast<int>(frame.pixels(box.height()) + 0.5)))};
}

} // namespace

QString renderActiveSheet(const catia::sim::SessionSnapshot& session, const QString& file) {
    QString error;
    const catia::sim::SessionSnapshot::Sheet* active = activeSheet(session, error);
    if (!active)
        return error;
    const SheetPicture sheet = sheetPictureOf(*active);
    const RenderFrame layout = renderFrameOf(sheet);
    const PictureFrame& frame = layout.frame;
    const QSize& size = layout.size;
    const QRectF all(QPointF(0, 0), QSizeF(size));

    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
#ifndef POLOZKAR_HAVE_SVG
        return QStringLiteral("this build has no SVG output (Qt SVG module missing)");
#else
        QSvgGenerator svg;
        svg.setFileName(file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QString::fromStdString(active->name));
        QPainter painter;
        if (!painter.begin(&svg))
            return QStringLiteral("cannot write the picture \"%1\"").arg(file);
        paintSheet(painter, sheet, frame, all);
        painter.end();
        return {};
#endif
    }
    QImage image(size, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        paintSheet(painter, sheet, frame, all);
    }
    if (!image.save(file, "PNG"))
        return QStringLiteral("cannot write the picture \"%1\"").arg(file);
    return {};
}

ActiveSheetImage pictureOfActiveSheet(const catia::sim::SessionSnapshot& session) {
    ActiveSheetImage picture;
    const catia::sim::SessionSnapshot::Sheet* active = activeSheet(session, picture.error);
    if (!active)
        return picture;
    const SheetPicture sheet = sheetPictureOf(*active);
    const RenderFrame layout = renderFrameOf(sheet);
    const PictureFrame& frame = layout.frame;
    const QSize& size = layout.size;
    picture.image = QImage(size, QImage::Format_RGB32);
    {
        QPainter painter(&picture.image);
        paintSheet(painter, sheet, frame, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    for (const SheetPicture::Table& table : sheet.tables) {
        const QRectF area = table.frame();
        picture.tables.push_back({table.view, table.table,
                                  QRectF(frame.toPixels(area.left(), area.bottom()),
                                         frame.toPixels(area.right(), area.top()))
                                      .normalized()});
    }
    return picture;
}

} // namespace polozkar::ui
