#pragma once

#include "catia/session_test/window_title_source.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar::catia {

// Longest window title the session test looks at, in characters.
inline constexpr std::size_t maxWindowTitleChars = 255;

// Status text shown while the session test runs; it stays when no session is found.
inline constexpr std::string_view sessionCheckStatus = "Zjistuju spusteni Catie";

struct WindowSearchResult {
    std::vector<std::string> listed; // non-empty titles, cut to maxWindowTitleChars, in order
    bool found = false;              // a title starts with "CATIASessionWnd" or "CATIA V5"
};

// Looks through all top-level window titles for one a running CATIA V5 session owns (letter
// case ignored); always looks at every window, also after a match.
WindowSearchResult windowSearch(WindowTitleSource& source);

// "Spusteni Catie = True" or "Spusteni Catie = False", the result line of "procesy".
std::string procesyStatus(bool found);

} // namespace polozkar::catia
