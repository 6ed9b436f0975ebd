#include "ui/sheet_picture.h"

#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRectF>
#ifdef POLOZKAR_HAVE_SVG
#include <QSvgGenerator>
#endif
#include <algorithm>
#include <vector>

namespace polozkar::ui {

namespace {

constexpr double kMargin = 5;           // drawing units around what is drawn
constexpr double kLongSide = 1600;      // pixels the longer side of the picture gets at most
constexpr double kMaxScale = 10;        // pixels per drawing unit at most
constexpr double kTextWidthRatio = 0.6; // width of a letter per font size, for the bounds
// A line width is an index of CATIA's thickness table, not millimetres; without the table at
// hand each step counts as its first entry's 0.13 mm.
constexpr double kThicknessPerWidthStep = 0.13;

struct Cell {
    QString text;
    double fontSize = 0;
};

struct Table {
    double x = 0, y = 0, lineWidth = 0;
    std::vector<double> rowSizes, columnSizes;
    std::vector<std::vector<Cell>> cells;
    double width() const { return sum(columnSizes); }
    double height() const { return sum(rowSizes); }
    static double sum(const std::vector<double>& v) {
        double s = 0;
        for (double d : v)
            s += d;
        return s;
    }
};

struct Text {
    QString text;
    double x = 0, y = 0, fontSize = 0;
};

struct Sheet {
    std::vector<Table> tables;
    std::vector<Text> texts;
};

std::vector<double> numbers(const QJsonValue& v) {
    std::vector<double> out;
    for (const QJsonValue& n : v.toArray())
        out.push_back(n.toDouble());
    return out;
}

QJsonObject activeSheet(const QJsonObject& state, QString& error) {
    const QString active = state.value("active").toString();
    for (const QJsonValue& d : state.value("documents").toArray()) {
        const QJsonObject doc = d.toObject();
        if (doc.value("name").toString() != active)
            continue;
        const QJsonArray sheets = doc.value("sheets").toArray();
        const int index = doc.value("activeSheet").toInt(1);
        if (index < 1 || index > sheets.size()) {
            error = QStringLiteral("the active document \"%1\" has no active sheet").arg(active);
            return {};
        }
        return sheets[index - 1].toObject();
    }
    error = active.isEmpty() ? QStringLiteral("no document is active")
                             : QStringLiteral("the active document \"%1\" is not open").arg(active);
    return {};
}

Sheet readSheet(const QJsonObject& sheet) {
    Sheet out;
    for (const QJsonValue& v : sheet.value("views").toArray()) {
        const QJsonObject view = v.toObject();
        for (const QJsonValue& t : view.value("tables").toArray()) {
            const QJsonObject o = t.toObject();
            Table& table = out.tables.emplace_back();
            table.x = o.value("x").toDouble();
            table.y = o.value("y").toDouble();
            table.lineWidth = o.value("lineWidth").toDouble();
            table.rowSizes = numbers(o.value("rowSizes"));
            table.columnSizes = numbers(o.value("columnSizes"));
            for (const QJsonValue& row : o.value("cells").toArray()) {
                std::vector<Cell>& cells = table.cells.emplace_back();
                for (const QJsonValue& c : row.toArray())
                    cells.push_back({c.toObject().value("text").toString(),
                                     c.toObject().value("fontSize").toDouble()});
            }
        }
        for (const QJsonValue& t : view.value("texts").toArray()) {
            const QJsonObject o = t.toObject();
            out.texts.push_back({o.value("text").toString(), o.value("x").toDouble(),
                                 o.value("y").toDouble(), o.value("fontSize").toDouble()});
        }
    }
    return out;
}

// What the sheet covers, in drawing units; a table hangs down from its position.
QRectF bounds(const Sheet& sheet) {
    QRectF box;
    auto unite = [&box](const QRectF& r) { box = box.isNull() ? r : box.united(r); };
    for (const Table& t : sheet.tables)
        unite(QRectF(t.x, t.y - t.height(), t.width(), t.height()));
    for (const Text& t : sheet.texts)
        unite(QRectF(t.x, t.y,
                     kTextWidthRatio * t.fontSize *
                         static_cast<double>(std::max<qsizetype>(1, t.text.size())),
                     t.fontSize));
    if (box.isNull())
        box = QRectF(0, 0, 100, 100);
    return box.adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

class Drawing {
public:
    Drawing(const QRectF& box, double scale) : m_box(box), m_scale(scale) {}

    QPointF at(double x, double y) const {
        return {(x - m_box.left()) * m_scale, (m_box.bottom() - y) * m_scale};
    }
    double px(double units) const { return units * m_scale; }

    void draw(QPainter& p, const Sheet& sheet) const {
        p.fillRect(QRectF(QPointF(0, 0), QSizeF(px(m_box.width()), px(m_box.height()))), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        for (const Table& t : sheet.tables)
            drawTable(p, t);
        for (const Text& t : sheet.texts) {
            setFont(p, t.fontSize);
            p.drawText(at(t.x, t.y), t.text);
        }
    }

private:
    void setFont(QPainter& p, double fontSize) const {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(std::max(1, static_cast<int>(px(fontSize) + 0.5)));
        p.setFont(font);
    }

    void drawTable(QPainter& p, const Table& t) const {
        QPen pen(Qt::black);
        pen.setWidthF(std::max(1.0, px(t.lineWidth * kThicknessPerWidthStep)));
        p.setPen(pen);
        double top = t.y;
        for (std::size_t r = 0; r < t.rowSizes.size(); ++r) {
            double left = t.x;
            for (std::size_t c = 0; c < t.columnSizes.size(); ++c) {
                const QRectF cell(at(left, top), QSizeF(px(t.columnSizes[c]), px(t.rowSizes[r])));
                p.drawRect(cell);
                if (r < t.cells.size() && c < t.cells[r].size() && !t.cells[r][c].text.isEmpty()) {
                    setFont(p, t.cells[r][c].fontSize);
                    p.drawText(cell.adjusted(px(0.8), 0, -px(0.8), 0),
                               Qt::AlignLeft | Qt::AlignVCenter, t.cells[r][c].text);
                }
                left += t.columnSizes[c];
            }
            top -= t.rowSizes[r];
        }
    }

    QRectF m_box;
    double m_scale;
};

} // namespace

QString renderActiveSheet(const QString& sessionState, const QString& file) {
    QString error;
    const QJsonObject sheetJson =
        activeSheet(QJsonDocument::fromJson(sessionState.toUtf8()).object(), error);
    if (!error.isEmpty())
        return error;
    const Sheet sheet = readSheet(sheetJson);
    const QRectF box = bounds(sheet);
    const double scale = std::min(kMaxScale, kLongSide / std::max(box.width(), box.height()));
    const Drawing drawing(box, scale);
    const QSize size(static_cast<int>(drawing.px(box.width()) + 0.5),
                     static_cast<int>(drawing.px(box.height()) + 0.5));

    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
#ifndef POLOZKAR_HAVE_SVG
        return QStringLiteral("this build has no SVG output (Qt SVG module missing)");
#else
        QSvgGenerator svg;
        svg.setFileName(file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(sheetJson.value("name").toString());
        QPainter painter;
        if (!painter.begin(&svg))
            return QStringLiteral("cannot write the picture \"%1\"").arg(file);
        drawing.draw(painter, sheet);
        painter.end();
        return {};
#endif
    }
    QImage image(size, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        drawing.draw(painter, sheet);
    }
    if (!image.save(file, "PNG"))
        return QStringLiteral("cannot write the picture \"%1\"").arg(file);
    return {};
}

SheetPicture pictureOfActiveSheet(const QString& sessionState) {
    SheetPicture picture;
    const QJsonObject sheetJson =
        activeSheet(QJsonDocument::fromJson(sessionState.toUtf8()).object(), picture.error);
    if (!picture.error.isEmpty())
        return picture;
    const Sheet sheet = readSheet(sheetJson);
    const QRectF box = bounds(sheet);
    const double scale = std::min(kMaxScale, kLongSide / std::max(box.width(), box.height()));
    const Drawing drawing(box, scale);
    picture.image = QImage(QSize(static_cast<int>(drawing.px(box.width()) + 0.5),
                                 static_cast<int>(drawing.px(box.height()) + 0.5)),
                           QImage::Format_RGB32);
    {
        QPainter painter(&picture.image);
        drawing.draw(painter, sheet);
    }
    // readSheet takes the tables view by view, in this order.
    std::size_t next = 0;
    const QJsonArray views = sheetJson.value("views").toArray();
    for (int v = 0; v < views.size(); ++v) {
        const int count = static_cast<int>(views[v].toObject().value("tables").toArray().size());
        for (int t = 0; t < count && next < sheet.tables.size(); ++t, ++next) {
            const Table& table = sheet.tables[next];
            picture.tables.push_back(
                {v + 1, t + 1,
                 QRectF(drawing.at(table.x, table.y),
                        QSizeF(drawing.px(table.width()), drawing.px(table.height())))});
        }
    }
    return picture;
}

} // namespace polozkar::ui
