#include "catia/session_test/window_title_source.h"

#include <cstddef>
#include <string>
#include <vector>
#include <windows.h>

namespace polozkar::catia {
namespace {

// Title bytes in the system's single-byte (ANSI) code page to UTF-8.
std::string ansiToUtf8(const char* bytes, int length) {
    if (length <= 0)
        return {};
    const int wideLength = MultiByteToWideChar(CP_ACP, 0, bytes, length, nullptr, 0);
    if (wideLength <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes, length, wide.data(), wideLength);
    const int utf8Length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    if (utf8Length <= 0)
        return {};
    std::string utf8(static_cast<std::size_t>(utf8Length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, utf8.data(), utf8Length, nullptr,
                        nullptr);
    return utf8;
}

// Called by EnumWindows once per top-level window, hidden ones included. No exception may
// leave it, as it is called from system code; running out of memory ends the enumeration.
BOOL CALLBACK collectTitle(HWND window, LPARAM context) {
    auto* titles = reinterpret_cast<std::vector<std::string>*>(context);
    try {
        char buffer[256] = {};
        // Zero when the title is empty or the window has gone meanwhile.
        const int copied = GetWindowTextA(window, buffer, static_cast<int>(sizeof buffer));
        titles->push_back(ansiToUtf8(buffer, copied));
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

class Win32TitleSource : public WindowTitleSource {
public:
    std::vector<std::string> topLevelTitles() override {
        std::vector<std::string> titles;
        EnumWindows(collectTitle, reinterpret_cast<LPARAM>(&titles));
        return titles;
    }
};

} // namespace

std::unique_ptr<WindowTitleSource> createDesktopTitleSource() {
    return std::make_unique<Win32TitleSource>();
}

} // namespace polozkar::catia
