#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

namespace polozkar::ui {

// Draws the active sheet of a simulated session, given as its state in the session format:
// the tables of every view with their row heights, column widths, line width, cell texts and
// font sizes, and the loose texts, in drawing units scaled to the picture (y grows upwards in
// the drawing). Writes a PNG, or an SVG when the file name ends in ".svg". Returns an empty
// text, or what went wrong.
QString renderActiveSheet(const QString& sessionState, const QString& file);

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
struct SheetPicture {
    QImage image;
    std::vector<TableArea> tables;
    QString error;
};
SheetPicture pictureOfActiveSheet(const QString& sessionState);

} // namespace polozkar::ui
