#pragma once

#include <QString>

namespace polozkar::ui {

// Draws the active sheet of a simulated session, given as its state in the session format:
// the tables of every view with their row heights, column widths, line width, cell texts and
// font sizes, and the loose texts, in drawing units scaled to the picture (y grows upwards in
// the drawing). Writes a PNG, or an SVG when the file name ends in ".svg". Returns an empty
// text, or what went wrong.
QString renderActiveSheet(const QString& sessionState, const QString& file);

} // namespace polozkar::ui
