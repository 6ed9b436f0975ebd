#include "support/form_fixture.h"
#include "support/view_input.h"
#include "support/window_reading.h"
#include "ui/grid_view.h"

#include <QImage>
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
    static int rowTop(GridView* view, int row) {
        return view->visualRect(view->model()->index(row, 0)).top();
    }
    static int rowBottom(GridView* view, int row) {
        return view->visualRect(view->model()->index(row, 0)).bottom();
    }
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
