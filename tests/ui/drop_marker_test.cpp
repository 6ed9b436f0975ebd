#include "catia/sim/sim_session.h"
#include "support/form_fixture.h"
#include "support/sheet_session.h"
#include "support/view_input.h"
#include "support/window_reading.h"
#include "ui/grid_view.h"
#include "ui/sheet_list_model.h"

#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <optional>

namespace polozkar::ui::test {
namespace {

class DropMarkerTest : public FormFixture {
protected:
    GridView* shownGrid(const std::vector<std::string>& names) {
        Form1& f = withRows(names);
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
        auto* view = f.findChild<GridView*>("ListView1");
        QCoreApplication::processEvents();
        return view;
    }
    // The pointer moving with the left button held, as a drag moves it.
    static void moveTo(GridView* view, const QPoint& at) {
        QTest::mouseMove(view->viewport(), at);
        QCoreApplication::processEvents();
    }
    // How many pixels of the viewport's row of pixels at y have the line's colour.
    static int linePixels(GridView* view, int y) {
        const QImage image = view->viewport()->grab().toImage();
        const QColor ink = view->palette().color(QPalette::Text);
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == ink)
                ++n;
        return n;
    }
    // The rows of pixels near y where the line stands out on what the view shows without it:
    // most of their pixels differ from it by at least a third of the grey scale.
    static int rowsStandingOut(const QImage& without, const QImage& with, int y) {
        int rows = 0;
        for (int at = std::max(y - 3, 0); at <= std::min(y + 3, with.height() - 1); ++at) {
            int differ = 0;
            for (int x = 0; x < with.width(); ++x)
                differ += std::abs(qGray(with.pixel(x, at)) - qGray(without.pixel(x, at))) >= 85;
            rows += differ * 5 >= with.width() * 4 ? 1 : 0;
        }
        return rows;
    }
    static QImage picture(GridView* view) { return view->viewport()->grab().toImage(); }
    static int rowTop(GridView* view, int row) {
        return view->visualRect(view->model()->index(row, 0)).top();
    }
    static int rowBottom(GridView* view, int row) {
        return view->visualRect(view->model()->index(row, 0)).bottom();
    }
    std::unique_ptr<catia::sim::SimSession> m_session;
};

TEST_F(DropMarkerTest, ALineShowsWhereTheDraggedRowWouldLand) {
    GridView* view = shownGrid({"A", "B", "C", "D", "E"});
    const int width = view->viewport()->width();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, rowPlace(view, 1));
    EXPECT_EQ(view->dropPlace(), std::nullopt);
    // Down: B lands after D, the line below D.
    moveTo(view, rowPlace(view, 3));
    EXPECT_EQ(view->dropPlace(), (DropPlace{3, false}));
    EXPECT_GT(linePixels(view, rowBottom(view, 3)), width / 2);
    // Up: before A, the line above A; none left below D.
    moveTo(view, rowPlace(view, 0));
    EXPECT_EQ(view->dropPlace(), (DropPlace{0, true}));
    EXPECT_GT(linePixels(view, rowTop(view, 0)), width / 2);
    EXPECT_LT(linePixels(view, rowBottom(view, 3)), width / 2);
    // Over the pressed row and over the empty area a release moves nothing: no line.
    moveTo(view, rowPlace(view, 1));
    EXPECT_EQ(view->dropPlace(), std::nullopt);
    moveTo(view, emptyPlace(view));
    EXPECT_EQ(view->dropPlace(), std::nullopt);
    // Released over D: the line goes, and the move is the one the drag always made.
    moveTo(view, rowPlace(view, 3));
    ASSERT_TRUE(view->dropPlace());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, rowPlace(view, 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(view->dropPlace(), std::nullopt);
    EXPECT_LT(linePixels(view, rowBottom(view, 3)), width / 2);
    EXPECT_EQ(gridNames(*view->window()), "ACDBE");
}

TEST_F(DropMarkerTest, TheLineGoesWhenTheDragLeavesTheGrid) {
    GridView* view = shownGrid({"A", "B", "C"});
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, rowPlace(view, 0));
    moveTo(view, rowPlace(view, 2));
    ASSERT_EQ(view->dropPlace(), (DropPlace{2, false}));
    // The view keeps the mouse while the button is down, so it still hears the pointer.
    moveTo(view, QPoint(view->viewport()->width() + 20, rowPlace(view, 2).y()));
    EXPECT_EQ(view->dropPlace(), std::nullopt);
    moveTo(view, rowPlace(view, 2));
    ASSERT_TRUE(view->dropPlace());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view->viewport(), &leave);
    EXPECT_EQ(view->dropPlace(), std::nullopt);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {},
                        QPoint(view->viewport()->width() + 20, 5));
    EXPECT_EQ(gridNames(*view->window()), "ABC"); // released outside: nothing moves
}

// The line is two pixels or more, and stands out on unselected rows, on the edge of the
// selection band and inside it.
TEST_F(DropMarkerTest, TheLineStandsOutOnTheRowsAndOnTheSelection) {
    struct Case {
        const char* what;
        int first, last; // the selected band, by a click and a Shift+click
        int from, to;
    };
    const Case cases[] = {
        {"between unselected rows", 1, 1, 1, 3},
        {"below the band's last row", 1, 3, 1, 3},
        {"inside the band", 0, 4, 1, 3},
        {"above the band's first row", 2, 4, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        GridView* view = shownGrid({"A", "B", "C", "D", "E", "F"});
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowPlace(view, c.first));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          rowPlace(view, c.last));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, rowPlace(view, c.from));
        QCoreApplication::processEvents();
        const QImage without = picture(view);
        moveTo(view, rowPlace(view, c.to));
        ASSERT_TRUE(view->dropPlace());
        const int border = c.to < c.from ? rowTop(view, c.to) : rowBottom(view, c.to) + 1;
        EXPECT_GE(rowsStandingOut(without, picture(view), border), 2);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, rowPlace(view, c.to));
    }
}

// The sheet list's drag gets the same line, where a release moves a row: not over a detail
// row, which always stays at the end.
TEST_F(DropMarkerTest, TheSheetListShowsTheLineWhereADropMovesARow) {
    m_session = polozkar::test::sheetsSession({"S1", "S2", "S3", "S4", "*D"});
    catia = m_session.get();
    titles = catia::FixedTitleSource(m_session->windows());
    Form1& f = withRows({"A"}); // the sheet commands need a parts list
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(4);
    QTest::mouseClick(f.findChild<QPushButton*>("Command21"), Qt::LeftButton);
    auto* view = f.findChild<GridView*>("ListView3");
    ASSERT_EQ(view->model()->rowCount(), 5);
    QCoreApplication::processEvents();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, rowPlace(view, 0));
    QCoreApplication::processEvents();
    const QImage without = picture(view);
    moveTo(view, rowPlace(view, 2));
    EXPECT_EQ(view->dropPlace(), (DropPlace{2, false}));
    EXPECT_GE(rowsStandingOut(without, picture(view), rowBottom(view, 2) + 1), 2);
    moveTo(view, rowPlace(view, 4));
    EXPECT_EQ(view->dropPlace(), std::nullopt);
    moveTo(view, rowPlace(view, 3));
    EXPECT_EQ(view->dropPlace(), (DropPlace{3, false}));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, rowPlace(view, 3));
    EXPECT_EQ(view->dropPlace(), std::nullopt);
    EXPECT_EQ(sheetList(f).list().rows[3].catiaName, "S1");
}

// Moves without a button, and the right button, show nothing.
TEST_F(DropMarkerTest, OnlyTheLeftButtonsDragShowsTheLine) {
    GridView* view = shownGrid({"A", "B", "C"});
    moveTo(view, rowPlace(view, 2));
    EXPECT_EQ(view->dropPlace(), std::nullopt);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowPlace(view, 0));
    moveTo(view, rowPlace(view, 2));
    EXPECT_EQ(view->dropPlace(), std::nullopt);
}

} // namespace
} // namespace polozkar::ui::test
