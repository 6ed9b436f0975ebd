// "On Top" as Windows sees it: the extended style of the main window's real native window.
#include "../support/form_fixture.h"
#include "../support/window_reading.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>
#include <windows.h>

namespace polozkar::ui::test {
namespace {

// The visible top-level windows of this thread with the given title, in z-order.
std::vector<HWND> visibleWindowsTitled(const QString& title) {
    struct Search {
        std::wstring title;
        std::vector<HWND> found;
    } search{title.toStdWString(), {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM param) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(param);
            wchar_t text[512];
            int length = GetWindowTextW(hwnd, text, 512);
            if (IsWindowVisible(hwnd) && std::wstring(text, length) == s.title)
                s.found.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool topmost(HWND hwnd) {
    return (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// Takes the topmost state away from outside, as another program may.
void dropTopmost(HWND hwnd) {
    SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

class TopmostWin32Test : public FormFixture {
protected:
    // The one native window the user sees as the main window; the same Qt works through.
    static HWND nativeWindow(Form1& f) {
        QTest::qWait(20);
        std::vector<HWND> windows = visibleWindowsTitled(f.windowTitle());
        EXPECT_EQ(windows.size(), 1u) << "visible main windows";
        if (windows.size() != 1)
            return nullptr;
        EXPECT_EQ(windows[0], reinterpret_cast<HWND>(f.windowHandle()->winId()));
        return windows[0];
    }

    static RECT placeOf(HWND hwnd) {
        RECT r{};
        GetWindowRect(hwnd, &r);
        return r;
    }

    static void clickCheck2(Form1& f) {
        QTest::mouseClick(f.findChild<QCheckBox*>("Check2"), Qt::LeftButton);
    }
};

TEST_F(TopmostWin32Test, StartsTopmost) {
    Form1& f = shown();
    HWND hwnd = nativeWindow(f);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_TRUE(topmost(hwnd));
}

TEST_F(TopmostWin32Test, Check2TogglesTopmostWithoutMovingTheWindow) {
    Form1& f = shown();
    HWND before = nativeWindow(f);
    ASSERT_NE(before, nullptr);
    const RECT place = placeOf(before);
    for (bool ticked : {false, true, false, true}) {
        clickCheck2(f);
        ASSERT_EQ(f.findChild<QCheckBox*>("Check2")->isChecked(), ticked);
        HWND hwnd = nativeWindow(f);
        ASSERT_NE(hwnd, nullptr) << "ticked " << ticked;
        EXPECT_EQ(topmost(hwnd), ticked);
        const RECT now = placeOf(hwnd);
        EXPECT_TRUE(EqualRect(&now, &place))
            << "ticked " << ticked << ": moved to " << now.left << "," << now.top << " "
            << now.right - now.left << "x" << now.bottom - now.top;
    }
}

// What makes the main window topmost again of its own accord: with "On Top" ticked it is
// topmost afterwards, also when something else had taken that away; unticked, it stays as it
// is.
struct OwnAccord {
    const char* name;
    std::function<void(Form1&)> act;
};

const OwnAccord ownAccordCases[] = {
    {"press on the tab strip",
     [](Form1& f) {
         QTabBar* strip = f.findChild<QTabWidget*>("SSTab1")->tabBar();
         QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(1).center());
     }},
    {"collapse",
     [](Form1& f) { QTest::mouseClick(f.findChild<QPushButton*>("Command18"), Qt::LeftButton); }},
    {"restore through the tab strip",
     [](Form1& f) {
         auto* min = f.findChild<QPushButton*>("Command18");
         QTest::mouseClick(min, Qt::LeftButton);
         ASSERT_EQ(min->text(), "max");
         QTabBar* strip = f.findChild<QTabWidget*>("SSTab1")->tabBar();
         QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(0).center());
         ASSERT_EQ(min->text(), "min");
     }},
    {"session test of a CATIA command",
     [](Form1& f) {
         f.statusPanels().stat("-");
         QTest::mouseClick(f.findChild<QPushButton*>("Command3"), Qt::LeftButton);
         ASSERT_EQ(statusText(f), "Zjistuju spusteni Catie");
     }},
};

TEST_F(TopmostWin32Test, OwnAccordMakesItTopmostAgainOnlyWhileCheck2IsTicked) {
    for (const OwnAccord& c : ownAccordCases) {
        for (bool ticked : {true, false}) {
            restart();
            Form1& f = shown();
            if (!ticked)
                clickCheck2(f);
            HWND hwnd = nativeWindow(f);
            ASSERT_NE(hwnd, nullptr) << c.name;
            dropTopmost(hwnd);
            ASSERT_FALSE(topmost(hwnd)) << c.name;
            c.act(f);
            hwnd = nativeWindow(f);
            ASSERT_NE(hwnd, nullptr) << c.name;
            EXPECT_EQ(topmost(hwnd), ticked) << c.name << (ticked ? ", ticked" : ", unticked");
        }
    }
}

} // namespace
} // namespace polozkar::ui::test
