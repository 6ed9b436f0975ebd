// The Win32 window-title source with real windows of this process: hidden ones count, titles
// come through the ANSI code page (1250 for the Czech users), and the session test cuts them.
#include "catia/automation/com/windows_include.h"
#include "catia/session_test/session_detection.h"
#include "catia/session_test/window_title_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace polozkar::catia {
namespace {

using ::testing::Contains;
using ::testing::Not;

// A hidden top-level window with a wide title, for as long as the object lives.
class HiddenWindow {
public:
    explicit HiddenWindow(const std::wstring& title)
        : m_window(CreateWindowExW(0, L"STATIC", title.c_str(), WS_POPUP, 0, 0, 10, 10, nullptr,
                                   nullptr, GetModuleHandleW(nullptr), nullptr)) {}
    ~HiddenWindow() {
        if (m_window)
            DestroyWindow(m_window);
    }
    HiddenWindow(const HiddenWindow&) = delete;
    HiddenWindow& operator=(const HiddenWindow&) = delete;
    bool created() const { return m_window != nullptr; }

private:
    HWND m_window;
};

std::vector<std::string> desktopTitles() {
    return createDesktopTitleSource()->topLevelTitles();
}

TEST(DesktopTitlesWin32, HiddenSessionWindowIsFound) {
    HiddenWindow session(L"CATIASessionWnd");
    ASSERT_TRUE(session.created());
    auto source = createDesktopTitleSource();
    WindowSearchResult result = windowSearch(*source);
    EXPECT_TRUE(result.found);
    EXPECT_THAT(result.listed, Contains("CATIASessionWnd"));
}

TEST(DesktopTitlesWin32, TitlesAsTheCodePageHasThem) {
    ASSERT_EQ(GetACP(), 1250u) << "the tests run with the Czech code page (LC_ALL=cs_CZ.UTF-8)";
    struct Case {
        std::wstring title;
        std::string listed;
    };
    const Case cases[] = {
        {L"Sestava \u010d.1 \u2013 p\u0159\u00edruba", "Sestava č.1 – příruba"},
        {L"CATIA V5 - [V\u00fdkres.CATDrawing]", "CATIA V5 - [Výkres.CATDrawing]"},
        // Not in the code page and without a nearest letter: the system substitutes.
        {L"Kn\u4e2db", "Kn?b"},
    };
    for (const Case& c : cases) {
        HiddenWindow window(c.title);
        ASSERT_TRUE(window.created());
        EXPECT_THAT(desktopTitles(), Contains(c.listed)) << c.listed;
    }
}

TEST(DesktopTitlesWin32, LongTitleIsCutTo255Characters) {
    const std::wstring title = L"CATIA V5 " + std::wstring(291, L'x');
    HiddenWindow window(title);
    ASSERT_TRUE(window.created());
    auto source = createDesktopTitleSource();
    WindowSearchResult result = windowSearch(*source);
    const std::string cut = "CATIA V5 " + std::string(246, 'x');
    EXPECT_THAT(result.listed, Contains(cut));
    EXPECT_TRUE(result.found);
}

TEST(DesktopTitlesWin32, DestroyedWindowIsGone) {
    {
        HiddenWindow window(L"CATIA V5 docasne");
        ASSERT_THAT(desktopTitles(), Contains("CATIA V5 docasne"));
    }
    EXPECT_THAT(desktopTitles(), Not(Contains("CATIA V5 docasne")));
}

} // namespace
} // namespace polozkar::catia
