#include "support/form_fixture.h"
#include "support/window_reading.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

namespace polozkar::ui::test {
namespace {

using Names = std::vector<std::string>;

constexpr const char* kTabs = "qt_tabwidget_tabbar";

class FocusOrderTest : public FormFixture {
protected:
    Form1& active() {
        Form1& f = shown();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }
    static void clickTab(Form1& f, int page) {
        QTabBar* tabs = f.findChild<QTabWidget*>("SSTab1")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    }
    // The controls Tab takes the focus to, pressed until it comes back to one it reached:
    // that round, from the tab strip on.
    static Names tabRound() {
        Names seen;
        for (int k = 0; k < 80; ++k) {
            QWidget* from = QApplication::focusWidget();
            if (!from)
                return {"(no focus)"};
            QTest::keyClick(from, Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            // Where the captions do not fit (Windows' fonts), the strip's own scroll buttons
            // come after it.
            if (now && qobject_cast<QTabBar*>(now->parentWidget()))
                continue;
            const std::string name =
                now ? now->objectName().toStdString() : std::string("(no focus)");
            const auto again = std::find(seen.begin(), seen.end(), name);
            if (again != seen.end()) {
                Names round(again, seen.end());
                const auto tabs = std::find(round.begin(), round.end(), kTabs);
                std::rotate(round.begin(), tabs, round.end());
                return round;
            }
            seen.push_back(name);
        }
        return seen;
    }
};

// Only what the user sees takes the focus, in the order of the page: never the controls right
// of the client area (Text1, List1, Command26) nor those of the lower strip under the status
// bar, whose Space would run their test commands unseen.
TEST_F(FocusOrderTest, TabVisitsTheControlsInSightOfEveryPageInOrder) {
    const Names top = {kTabs, "Command18", "Check2"};
    // The status text, at the bottom, comes last (a click or Enter shows it whole).
    auto page = [&top](Names controls) {
        Names all = top;
        all.insert(all.end(), controls.begin(), controls.end());
        all.push_back("StatusBar1_panel1");
        return all;
    };
    const Names expected[] = {
        page({"TreeView1", "ListView2", "Command3", "Command4"}),
        page({"ListView1", "Combo1", "Command12", "Combo4", "Command15", "Combo2", "Command13",
              "Combo3", "Command14", "Command27", "Command17"}),
        page({"Text2", "Command11", "Command30", "Text4", "Command19"}),
        page({"Command10", "Command9", "Text3"}),
        page({"Command21", "Command23", "Command34", "Command33", "ListView3", "Text5", "Command28",
              "Text6", "Command20", "Check1", "Command22", "Text7", "Command32"}),
    };
    Form1& f = active();
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        clickTab(f, p);
        EXPECT_EQ(tabRound(), expected[p]);
    }
}

// Collapsed, only the top strip shows: the tab strip, "max" and On Top take the focus. "max"
// brings the page's controls back in.
TEST_F(FocusOrderTest, TheCollapsedWindowKeepsTheFocusInItsTopStrip) {
    Form1& f = active();
    clickTab(f, 1);
    f.findChild<QWidget*>("ListView1")->setFocus(Qt::MouseFocusReason);
    auto* min = f.findChild<QPushButton*>("Command18");
    QTest::keyClick(f.findChild<QWidget*>("ListView1"), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), min);
    QTest::keyClick(min, Qt::Key_Space);
    ASSERT_EQ(min->text(), "max");
    EXPECT_EQ(tabRound(), (Names{kTabs, "Command18", "Check2"}));
    QTest::mouseClick(min, Qt::LeftButton);
    ASSERT_EQ(min->text(), "min");
    EXPECT_EQ(tabRound(), (Names{kTabs, "Command18", "Check2", "ListView1", "Combo1", "Command12",
                                 "Combo4", "Command15", "Combo2", "Command13", "Combo3",
                                 "Command14", "Command27", "Command17", "StatusBar1_panel1"}));
}

// A control that had the focus when the window collapsed (the button clicked by a script, which
// takes no focus) hands it on: keys then reach what the user sees, not the grid.
TEST_F(FocusOrderTest, AFocusedControlOutOfSightHandsTheFocusOn) {
    Form1& f = withRows({"A", "B"});
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    clickTab(f, 1);
    auto* grid = f.findChild<QWidget*>("ListView1");
    QTest::mouseClick(static_cast<QAbstractItemView*>(grid)->viewport(), Qt::LeftButton, {},
                      QPoint(5, 5));
    ASSERT_EQ(QApplication::focusWidget(), grid);
    f.findChild<QPushButton*>("Command18")->click();
    ASSERT_NE(QApplication::focusWidget(), grid);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(partsList(f).rowCount(), 2);
}

} // namespace
} // namespace polozkar::ui::test
