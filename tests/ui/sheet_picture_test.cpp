// The picture of a sheet, judged by pixels at the places that matter: line thickness, where a
// table stands by its anchor, whole corners, where cell texts sit and that they are not cut,
// overlapping tables.
#include "catia/sim/sim_session.h"
#include "support/temp_folder.h"
#include "ui/sheet_canvas.h"
#include "ui/sheet_picture.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace polozkar::ui::test {
namespace {

using catia::sim::SessionSnapshot;

SessionSnapshot snapshotOf(const QString& session) {
    return catia::sim::SimSession::fromJson(session.toStdString(), "test")->snapshot();
}

// A session whose active sheet holds one table 10 x 10 at the origin, of that line width.
SessionSnapshot sessionWithTable(int lineWidth) {
    return snapshotOf(QStringLiteral(
                          R"({"active": "D.CATDrawing", "documents": [{"name": "D.CATDrawing",
        "activeSheet": 1, "sheets": [{"name": "S", "activeView": 1, "views": [{"name": "V",
        "tables": [{"x": 0, "y": 0, "lineWidth": %1, "rowSizes": [10], "columnSizes": [10],
        "cells": [[{"text": ""}]]}]}]}]}]})")
                          .arg(lineWidth));
}

// One table of one cell, width x height at (x, y) by that anchor point.
SheetPicture::Table cellTable(double x, double y, double width, double height, int anchor = 0,
                              QString text = {}, int lineWidth = 1) {
    SheetPicture::Table t;
    t.x = x;
    t.y = y;
    t.anchorPoint = anchor;
    t.lineWidth = lineWidth;
    t.rowSizes = {height};
    t.columnSizes = {width};
    t.texts = {std::move(text)};
    t.fontSizes = {3.5};
    return t;
}

// The drawing from (-40, -40) to (40, 40) at 10 pixels a unit: the origin at pixel (400, 400).
constexpr double kScale = 10;
const PictureFrame kFrame(QRectF(-40, -40, 80, 80), kScale);

QImage painted(const SheetPicture& sheet) {
    QImage image(800, 800, QImage::Format_RGB32);
    QPainter p(&image);
    paintSheet(p, sheet, kFrame, QRectF(image.rect()));
    return image;
}

bool dark(const QImage& image, QPointF pixel) {
    return qGray(image.pixel(pixel.toPoint())) < 128;
}
bool darkAt(const QImage& image, double x, double y) {
    return dark(image, kFrame.toPixels(x, y));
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

// A session whose active sheet holds one table of these sizes.
SessionSnapshot sessionWithSizes(const QString& rowSizes, const QString& columnSizes) {
    return snapshotOf(QStringLiteral(
                          R"({"active": "D.CATDrawing", "documents": [{"name": "D.CATDrawing",
        "activeSheet": 1, "sheets": [{"name": "S", "activeView": 1, "views": [{"name": "V",
        "tables": [{"x": 0, "y": 0, "rowSizes": [%1], "columnSizes": [%2]}]}]}]}]})")
                          .arg(rowSizes, columnSizes));
}

QString repeated(const QString& item, int times) {
    QStringList items;
    for (int i = 0; i < times; ++i)
        items << item;
    return items.join(',');
}

// Sizes far beyond a sheet, and a table so tall that it is a sliver on the picture: written
// by render, drawn, and a click on it in the simulated CATIA window picks it.
TEST(SheetPicture, ATableOfExtremeSizesIsDrawnWrittenAndClickable) {
    polozkar::test::TempFolder folder;
    const struct {
        const char* name;
        SessionSnapshot session;
    } cases[] = {
        {"sizes of 1e308", sessionWithSizes("1e308,1e308", "1e308,1e308,1e308")},
        {"120,000 rows", sessionWithSizes(repeated("6.8", 120'000), repeated("20", 7))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = QString::fromStdString((folder.path() / "sheet.png").string());
        EXPECT_EQ(renderActiveSheet(c.session, file), QString());
        EXPECT_FALSE(QImage(file).isNull());

        ActiveSheetImage picture = pictureOfActiveSheet(c.session);
        ASSERT_FALSE(picture.image.isNull());
        bool ink = false;
        for (int y = 0; y < picture.image.height() && !ink; ++y)
            for (int x = 0; x < picture.image.width() && !ink; ++x)
                ink = qGray(picture.image.pixel(x, y)) < 128;
        EXPECT_TRUE(ink) << "the table is drawn";

        SheetCanvas canvas;
        canvas.resize(400, 300);
        canvas.setPicture(std::move(picture), {false});
        canvas.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
        const std::optional<QPoint> place = canvas.placeOfTable(0);
        ASSERT_TRUE(place);
        QSignalSpy clicks(&canvas, &SheetCanvas::tableClicked);
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, *place);
        ASSERT_EQ(clicks.count(), 1);
        EXPECT_EQ(clicks[0][0].toInt(), 1);
        EXPECT_EQ(clicks[0][1].toInt(), 1);
    }
}

TEST(SheetPicture, ALineWidthIsAThicknessIndexNotMillimetres) {
    polozkar::test::TempFolder folder;
    const QString file = QString::fromStdString((folder.path() / "sheet.png").string());
    // The small sheet gets 10 pixels per millimetre: width N is N x 1.3 pixels.
    for (int width : {1, 4, 8}) {
        SCOPED_TRACE(width);
        ASSERT_EQ(renderActiveSheet(sessionWithTable(width), file), QString());
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull());
        EXPECT_GE(firstLineThickness(picture), static_cast<int>(width * 1.3));
        EXPECT_LE(firstLineThickness(picture), static_cast<int>(width * 1.3) + 2);
    }
}

TEST(SheetPicture, ATableStandsWithItsAnchorPointAtItsPosition) {
    // Anchor codes count down the left side, then the centre, then the right.
    const struct {
        int anchor;
        double left, top; // where the table of 20 x 10 then stands
    } cases[] = {{0, 0, 0}, {1, 0, 5}, {2, 0, 10}, {3, -10, 0}, {4, -10, 5}, {8, -20, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor);
        SheetPicture sheet;
        sheet.tables = {cellTable(0, 0, 20, 10, c.anchor)};
        EXPECT_EQ(sheet.tables[0].frame(), QRectF(c.left, c.top - 10, 20, 10));
        const QImage image = painted(sheet);
        // The left and the top line pass where the frame says, and nothing a unit inside.
        EXPECT_TRUE(darkAt(image, c.left, c.top - 5));
        EXPECT_TRUE(darkAt(image, c.left + 10, c.top));
        EXPECT_FALSE(darkAt(image, c.left + 1, c.top - 5));
        EXPECT_FALSE(darkAt(image, c.left + 10, c.top + 1));
    }
}

TEST(SheetPicture, ThickFramesKeepTheirCornersWhole) {
    SheetPicture sheet;
    sheet.tables = {cellTable(0, 0, 20, 10, 0, {}, 8)}; // lines 1.04 units thick
    const QImage image = painted(sheet);
    // Just inside the outer corner of the thick line: a bevelled join leaves it white.
    for (QPointF corner :
         {QPointF(-0.4, 0.4), QPointF(20.4, 0.4), QPointF(-0.4, -10.4), QPointF(20.4, -10.4)})
        EXPECT_TRUE(darkAt(image, corner.x(), corner.y())) << corner.x() << "," << corner.y();
}

// The dark pixels of the picture inside the rectangle (pixels), as the box around them.
QRect inkBox(const QImage& image, const QRect& within) {
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

TEST(SheetPicture, CellTextsSitMiddleLeftInsetFromTheLinesAndAreNotCut) {
    SheetPicture sheet;
    sheet.tables = {cellTable(0, 0, 10, 10, 0, QStringLiteral("HHHHHHHHHH"))};
    const QImage image = painted(sheet);
    // Inside the cell, away from its lines: the text's capitals.
    const QRect inside =
        QRectF(kFrame.toPixels(0.3, -0.3), kFrame.toPixels(9.7, -9.7)).toRect().normalized();
    const QRect text = inkBox(image, inside);
    ASSERT_FALSE(text.isNull());
    const double left = kFrame.toDrawing(text.topLeft()).x();
    EXPECT_GT(left, 0.8);
    EXPECT_LT(left, 2.0);
    // Capitals 3.5 high, their middle at the cell's middle.
    EXPECT_NEAR(text.height() / kScale, 3.5, 0.5);
    EXPECT_NEAR(kFrame.toDrawing(text.center()).y(), -5, 0.5);
    // The long text runs on over the right line, as in the drawing.
    const QRect beyond =
        QRectF(kFrame.toPixels(10.5, -3), kFrame.toPixels(20, -7)).toRect().normalized();
    EXPECT_FALSE(inkBox(image, beyond).isNull());
}

TEST(SheetPicture, OverlappingTablesAreBothSeenAndTheTopOneIsHit) {
    SheetPicture sheet;
    sheet.tables = {cellTable(0, 0, 20, 20), cellTable(10, -10, 20, 20)};
    const QImage image = painted(sheet);
    EXPECT_TRUE(darkAt(image, 20, -15)); // the first's right line inside the second
    EXPECT_TRUE(darkAt(image, 15, -10)); // the second's top line inside the first
    const auto hit = [&](double x, double y) {
        return tableAt(sheet, kFrame, kFrame.toPixels(x, y));
    };
    EXPECT_EQ(hit(5, -5), 0u);
    EXPECT_EQ(hit(15, -15), 1u);
    EXPECT_EQ(hit(25, -5), std::nullopt);
}

TEST(SheetPicture, ASessionSheetGivesItsTablesWithTheirPlaces) {
    const SessionSnapshot session = snapshotOf(
        R"({"documents": [{"name": "D.CATDrawing", "sheets": [{"name": "S", "views": [{"name": "A"},
        {"name": "B", "tables": [{"x": 5, "y": 6, "anchorPoint": 2, "lineWidth": 3,
         "columnSizes": [7, 8], "cells": [["a", {"text": "b", "fontSize": 2}], ["c"]]}],
        "texts": [{"text": "T", "x": 1, "y": 2, "fontSize": 5}]}]}]}]})");
    const SheetPicture picture = sheetPictureOf(session.documents[0].sheets[0]);
    ASSERT_EQ(picture.tables.size(), 1u);
    const SheetPicture::Table& t = picture.tables[0];
    EXPECT_EQ(t.view, 2);
    EXPECT_EQ(t.table, 1);
    EXPECT_EQ(t.x, 5);
    EXPECT_EQ(t.y, 6);
    EXPECT_EQ(t.anchorPoint, 2);
    EXPECT_EQ(t.lineWidth, 3);
    EXPECT_EQ(t.rowSizes, (std::vector<double>{10, 10})); // the file's default height
    EXPECT_EQ(t.texts, (std::vector<QString>{"a", "b", "c", ""}));
    EXPECT_EQ(t.fontSizes, (std::vector<double>{3.5, 2, 3.5, 3.5}));
    ASSERT_EQ(picture.texts.size(), 1u);
    EXPECT_EQ(picture.texts[0].text, "T");
    EXPECT_EQ(QPointF(picture.texts[0].x, picture.texts[0].y), QPointF(1, 2));
    EXPECT_EQ(picture.texts[0].fontSize, 5);
}

} // namespace
} // namespace polozkar::ui::test
