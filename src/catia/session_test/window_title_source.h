#pragma once

#include <memory>
#include <string>
#include <vector>

namespace polozkar::catia {

// Where the session test gets the titles of the desktop's top-level windows from.
class WindowTitleSource {
public:
    virtual ~WindowTitleSource() = default;

    // Titles (UTF-8) of all top-level windows, hidden ones included, in the order the system
    // lists them; an empty text for a window whose title cannot be read.
    virtual std::vector<std::string> topLevelTitles() = 0;
};

// The titles of the real desktop: Win32 windows on Windows, the X server's root children where
// xcb is available, nothing elsewhere. Never fails: without a desktop it lists no titles.
std::unique_ptr<WindowTitleSource> createDesktopTitleSource();

} // namespace polozkar::catia
