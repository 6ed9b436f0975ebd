// The start-up notice as Windows stacks it: in front of the main window, both topmost, when the
// program starts as the user starts it (start-up, then the window shown).
#include "../support/form_fixture.h"

#include <QTest>
#include <QWindow>
#include <windows.h>

namespace polozkar::ui::test {
namespace {

// The place of a window in the z-order of the top-level windows, 0 at the top.
int zOrderPlace(HWND window) {
    int place = 0;
    for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT), ++place)
        if (w == window)
            return place;
    return -1;
}

HWND visibleWindowTitled(const wchar_t* title) {
    HWND w = FindWindowW(nullptr, title);
    return w != nullptr && IsWindowVisible(w) ? w : nullptr;
}

bool topmost(HWND hwnd) {
    return (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

class NoticeOrderWin32Test : public FormFixture {};

TEST_F(NoticeOrderWin32Test, NoticeStandsAboveTheMainWindow) {
    noticeAllowed = true;
    Form1& f = shown();
    QTest::qWait(50);
    const HWND main = reinterpret_cast<HWND>(f.windowHandle()->winId());
    const HWND notice = visibleWindowTitled(L"Právní podmínky a omezení");
    ASSERT_NE(notice, nullptr) << "no visible notice";
    ASSERT_TRUE(IsWindowVisible(main));
    EXPECT_TRUE(topmost(main));
    EXPECT_TRUE(topmost(notice));
    EXPECT_FALSE(f.isEnabled());
    const int noticePlace = zOrderPlace(notice);
    const int mainPlace = zOrderPlace(main);
    ASSERT_GE(noticePlace, 0);
    ASSERT_GE(mainPlace, 0);
    EXPECT_LT(noticePlace, mainPlace) << "the notice is under the main window";
    EXPECT_EQ(GetForegroundWindow(), notice);
}

} // namespace
} // namespace polozkar::ui::test
