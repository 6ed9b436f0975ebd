#pragma once

#include "catia/sim/session_snapshot.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace polozkar {
struct WrittenTable;
}

namespace polozkar::ui {

// What a sheet shows, in drawing units (millimetres, y grows upwards): the drawing tables of its
// views and their loose texts.
struct SheetPicture {
    struct Table {
        int view = 0;  // positions in the sheet, from 1, as a selection names the table
        int table = 0; // within its view
        double x = 0, y = 0;
        int anchorPoint = 0;  // which point of the table stands at (x, y): a CatTablePosition
        double lineWidth = 1; // an index of CATIA's line-thickness table
        std::vector<double> rowSizes, columnSizes;
        std::vector<QString> texts;    // row by row from the top
        std::vector<double> fontSizes; // one per cell, as texts

        double width() const;
        double height() const;
        // Where the table stands on the sheet, its anchor point placed at (x, y).
        QRectF frame() const;
    };
    struct Text {
        QString text;
        double x = 0, y = 0, fontSize = 0;
    };
    std::vector<Table> tables; // in drawing order: later tables lie over earlier ones
    std::vector<Text> texts;
};

// A sheet of a simulated session.
SheetPicture sheetPictureOf(const catia::sim::SessionSnapshot::Sheet& sheet);
// The sheet that holds only this table.
SheetPicture sheetPictureOf(const WrittenTable& table);

// Where the drawing lands in pixels: the part of the sheet it shows and its scale.
class PictureFrame {
public:
    PictureFrame(const QRectF& box, double scale, const QPointF& origin = {})
        : m_box(box), m_scale(scale), m_origin(origin) {}
    // The whole picture with a margin, as large as fits into target (pixels) without passing
    // maxScale pixels per drawing unit, at target's top left.
    static PictureFrame fitting(const SheetPicture& picture, const QRectF& target, double maxScale);

    QPointF toPixels(double x, double y) const;
    QPointF toDrawing(const QPointF& pixel) const;
    double pixels(double units) const { return units * m_scale; }
    // The drawing's box in pixels.
    QRectF pixelRect() const;
    double scale() const { return m_scale; }

private:
    QRectF m_box; // drawing units
    double m_scale;
    QPointF m_origin; // the box's top left, in pixels
};

// Draws the picture as CATIA shows the sheet: white paper, every table line N x 0.13 mm thick for
// line width N, cell texts placed by the cells' anchor and inset from the cell lines, texts not
// cut at the cell lines (a drawing does not cut them). Only what lies in exposed (pixels) is
// drawn; texts too small to read are drawn as grey strokes of their length.
void paintSheet(QPainter& painter, const SheetPicture& picture, const PictureFrame& frame,
                const QRectF& exposed);

// A cell of a table: row and column from 0, rows from the top.
struct CellPlace {
    std::size_t row = 0;
    std::size_t column = 0;
};

// The cells whose text, drawn as paintSheet draws it, runs over the cell's right line (into
// the next cell, as a drawing lets it), top row first.
std::vector<CellPlace> overrunningCells(const SheetPicture::Table& table);

// Frames these cells of the table in red, over what paintSheet drew.
void markCells(QPainter& painter, const SheetPicture::Table& table,
               const std::vector<CellPlace>& cells, const PictureFrame& frame);

// The table whose frame holds the pixel, the topmost where tables overlap (an index into
// picture.tables).
std::optional<std::size_t> tableAt(const SheetPicture& picture, const PictureFrame& frame,
                                   const QPointF& pixel);

// Draws the active sheet of a simulated session's active document, the longer side at most 1600
// pixels, at most 10 pixels per drawing unit. Writes a PNG, or an SVG when the file name ends in
// ".svg". Returns an empty text, or what went wrong.
QString renderActiveSheet(const catia::sim::SessionSnapshot& session, const QString& file);

// Where a table of the active sheet lies on its picture, in the picture's pixels; view and
// table are positions from 1.
struct TableArea {
    int view = 0;
    int table = 0;
    QRectF area;
};

// The active sheet drawn as renderActiveSheet draws its PNG, for a window: the picture and the
// tables on it in drawing order (a later one lies on top of an earlier one). On an error the
// picture is null and error says what went wrong.
struct ActiveSheetImage {
    QImage image;
    std::vector<TableArea> tables;
    QString error;
};
ActiveSheetImage pictureOfActiveSheet(const catia::sim::SessionSnapshot& session);

} // namespace polozkar::ui
