// The picture of the active sheet: what the drawing's line widths look like.
#include "support/temp_folder.h"
#include "ui/sheet_picture.h"

#include <QImage>
#include <gtest/gtest.h>

namespace polozkar::ui::test {
namespace {

// A session whose active sheet holds one table 10 x 10 at the origin, of that line width.
QString sessionWithTable(int lineWidth) {
    return QStringLiteral(
               R"({"active": "D.CATDrawing", "documents": [{"name": "D.CATDrawing",
        "activeSheet": 1, "sheets": [{"name": "S", "activeView": 1, "views": [{"name": "V",
        "tables": [{"x": 0, "y": 0, "lineWidth": %1, "rowSizes": [10], "columnSizes": [10],
        "cells": [[{"text": ""}]]}]}]}]}]})")
        .arg(lineWidth);
}

// How many dark pixels the first line crossed from the left in the picture's middle row has.
int firstLineThickness(const QImage& picture) {
    const int y = picture.height() / 2;
    int x = 0;
    while (x < picture.width() && qGray(picture.pixel(x, y)) >= 128)
        ++x;
    int thickness = 0;
    while (x < picture.width() && qGray(picture.pixel(x, y)) < 128) {
        ++x;
        ++thickness;
    }
    return thickness;
}

TEST(SheetPicture, ALineWidthIsAThicknessIndexNotMillimetres) {
    polozkar::test::TempFolder folder;
    const QString file = QString::fromStdString((folder.path() / "sheet.png").string());
    // The small sheet gets 10 pixels per millimetre; index 4 is 4 x 0.13 mm, some 5 pixels.
    ASSERT_EQ(renderActiveSheet(sessionWithTable(4), file), QString());
    const QImage picture(file);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(firstLineThickness(picture), 4);
    EXPECT_LE(firstLineThickness(picture), 7);
}

} // namespace
} // namespace polozkar::ui::test
