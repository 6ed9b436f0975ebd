#include "support/form_fixture.h"
#include "support/window_reading.h"
#include "ui/focus_in_sight.h"
#include "ui/twips.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

namespace polozkar::ui::test {
namespace {

class WindowGrowthTest : public FormFixture {
protected:
    static QWidget* control(Form1& f, const char* name) {
        QWidget* w = f.findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Where the control lies in the window's client area.
    static QRect inWindow(Form1& f, const char* name) {
        QWidget* w = control(f, name);
        return QRect(w->mapTo(&f, QPoint(0, 0)), w->size());
    }
    // Resized as the window system resizes it, and the resize delivered.
    static void resizeTo(Form1& f, QSize size) {
        f.resize(size);
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.size() == size; }));
        QApplication::processEvents();
    }
    static void clickTab(Form1& f, int page) {
        QTabBar* tabs = f.findChild<QTabWidget*>("SSTab1")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    }
    static QHeaderView* gridHeader(Form1& f) {
        return f.findChild<QTreeView*>("ListView1")->header();
    }
};

// The grid, the tree with the summary, the sheet list and the text fields take the growth;
// the buttons keep their size and the edge they lie beside; what lies out of sight stays so.
TEST_F(WindowGrowthTest, TheViewsGrowAndTheButtonsFollowTheirEdge) {
    Form1& f = shown();
    const QSize layout = f.size();
    EXPECT_EQ(f.minimumSize(), layout);
    EXPECT_GT(f.maximumHeight(), layout.height());
    const char* names[] = {"ListView1", "Command27", "Combo1",    "Command12", "TreeView1",
                           "ListView2", "Command3",  "Command4",  "Text2",     "Text4",
                           "Command19", "Text3",     "Command9",  "ListView3", "Text5",
                           "Frame3",    "Command18", "StatusBar1"};
    std::map<std::string, QRect> before;
    for (int page = 0; page < 5; ++page) {
        clickTab(f, page);
        for (const char* n : names)
            if (control(f, n)->isVisible())
                before[n] = inWindow(f, n);
    }
    const int dx = 300, dy = 200;
    resizeTo(f, layout + QSize(dx, dy));
    auto moved = [&](const char* n, int x, int y, int w, int h) {
        SCOPED_TRACE(n);
        const QRect b = before.at(n);
        const QRect a = inWindow(f, n);
        EXPECT_EQ(a.topLeft() - b.topLeft(), QPoint(x, y));
        EXPECT_EQ(a.size() - b.size(), QSize(w, h));
    };
    clickTab(f, 0);
    const QRect tree = inWindow(f, "TreeView1");
    const QRect summary = inWindow(f, "ListView2");
    moved("TreeView1", 0, 0, tree.width() - before.at("TreeView1").width(), dy);
    moved("ListView2", tree.width() - before.at("TreeView1").width(), 0,
          dx - (tree.width() - before.at("TreeView1").width()), dy);
    EXPECT_EQ(summary.left() - tree.right(),
              before.at("ListView2").left() - before.at("TreeView1").right());
    EXPECT_GT(tree.width() - before.at("TreeView1").width(), dx / 2);
    moved("Command3", 0, dy, 0, 0);
    moved("Command4", summary.left() - before.at("ListView2").left(), dy, 0, 0);
    clickTab(f, 1);
    moved("ListView1", 0, 0, dx, dy);
    moved("Command27", dx, dy, 0, 0);
    moved("Combo1", 0, dy, 0, 0);
    moved("Command12", 0, dy, 0, 0);
    moved("Command18", dx, 0, 0, 0);
    moved("StatusBar1", 0, dy, dx, 0);
    clickTab(f, 2);
    EXPECT_EQ(inWindow(f, "Text4").right() - before.at("Text4").right(), dx);
    moved("Command19", inWindow(f, "Text4").left() - before.at("Text4").left(), dy, 0, 0);
    clickTab(f, 3);
    moved("Text3", 0, 0, dx, dy);
    moved("Command9", 0, 0, 0, 0);
    clickTab(f, 4);
    moved("ListView3", 0, 0, dx, dy);
    moved("Text5", 0, dy, 0, 0);
    moved("Frame3", 0, dy, 0, 0);
    for (const char* hidden : {"Text1", "List1", "Command26", "Command7", "Command16"}) {
        SCOPED_TRACE(hidden);
        EXPECT_FALSE(inSight(*control(f, hidden)));
        EXPECT_EQ(control(f, hidden)->focusPolicy(), Qt::NoFocus);
    }
    // Back to the layout's size, every control is where the layout puts it.
    resizeTo(f, layout);
    moved("ListView3", 0, 0, 0, 0);
    moved("Frame3", 0, 0, 0, 0);
}

// Collapsed, the window keeps to the strip whatever is tried; "max" gives back the grown height.
TEST_F(WindowGrowthTest, CollapsedTheWindowKeepsItsStripAndMaxGivesBackItsHeight) {
    Form1& f = shown();
    const QSize layout = f.size();
    resizeTo(f, layout + QSize(120, 150));
    auto* min = f.findChild<QPushButton*>("Command18");
    QTest::mouseClick(min, Qt::LeftButton);
    ASSERT_EQ(min->text(), "max");
    const int strip = f.height();
    EXPECT_LT(strip, layout.height() / 10);
    EXPECT_EQ(f.minimumHeight(), f.maximumHeight());
    f.resize(f.width() + 40, layout.height() + 300);
    QApplication::processEvents();
    EXPECT_EQ(f.height(), strip);
    EXPECT_EQ(f.width(), layout.width() + 160);
    QTest::mouseClick(min, Qt::LeftButton);
    ASSERT_EQ(min->text(), "min");
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.size() == layout + QSize(160, 150); }))
        << f.width() << "x" << f.height();
    EXPECT_EQ(inWindow(f, "StatusBar1").bottom(), f.height() - 1);
}

// Size, place, the grid's column widths and the tab are there again in the next run.
TEST_F(WindowGrowthTest, TheNextRunComesUpWhereThisOneWasLeft) {
    Form1& f = shown();
    const QRect screen = f.screen()->availableGeometry();
    const QRect left(screen.topLeft() + QPoint(17, 23), f.size() + QSize(90, 60));
    f.setGeometry(left);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.geometry() == left; }));
    clickTab(f, 3);
    gridHeader(f)->resizeSection(0, 211);
    gridHeader(f)->resizeSection(4, 57);
    restart();
    Form1& next = shown();
    EXPECT_EQ(next.geometry(), left);
    EXPECT_EQ(next.findChild<QTabWidget*>("SSTab1")->currentIndex(), 3);
    EXPECT_EQ(gridHeader(next)->sectionSize(0), 211);
    EXPECT_EQ(gridHeader(next)->sectionSize(4), 57);
    EXPECT_EQ(control(next, "Text3")->size(),
              QSize(twips(9255, &next), twips(4875, &next)) + QSize(90, 60));
}

// The place counts only where the window can still be taken hold of; a maximised window comes
// up maximised, its own size kept for later.
TEST_F(WindowGrowthTest, APlaceOffEveryScreenIsCentredAndAMaximisedWindowStaysSo) {
    write(path("settings.ini"),
          "[Mrizkovnik]\nwindow=-20000 -20000 700 500\nwindowMaximized=false\ntab=2\n");
    Form1& f = shown();
    EXPECT_EQ(f.size(), QSize(700, 500));
    const QRect screen = f.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(f.geometry().center())) << f.geometry().x();
    EXPECT_EQ(f.findChild<QTabWidget*>("SSTab1")->currentIndex(), 2);
    f.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.isMaximized(); }));
    restart();
    Form1& next = shown();
    EXPECT_TRUE(QTest::qWaitFor([&] { return next.isMaximized(); }));
    EXPECT_EQ(next.normalGeometry().size(), QSize(700, 500));
}

// Without anything kept, the window has the layout's size, in the middle of the screen.
TEST_F(WindowGrowthTest, TheFirstRunHasTheLayoutsSizeInTheMiddle) {
    Form1& f = shown();
    EXPECT_EQ(f.size(), f.minimumSize());
    const QRect screen = f.screen()->geometry();
    EXPECT_LE(std::abs(f.frameGeometry().center().x() - screen.center().x()), 1);
}

} // namespace
} // namespace polozkar::ui::test
