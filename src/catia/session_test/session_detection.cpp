#include "catia/session_test/session_detection.h"

#include "core/text_util.h"

namespace polozkar::catia {
namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first maxChars code points; a cut never falls inside a code point.
std::string_view firstCodePoints(std::string_view s, std::size_t maxChars) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (isContinuationByte(s[i]))
            continue;
        if (count == maxChars)
            return s.substr(0, i);
        ++count;
    }
    return s;
}

bool isSessionWindowTitle(std::string_view title) {
    return startsWithNoCase(title, "CATIASessionWnd") || startsWithNoCase(title, "CATIA V5");
}

} // namespace

WindowSearchResult windowSearch(WindowTitleSource& source) {
    WindowSearchResult result;
    for (const std::string& raw : source.topLevelTitles()) {
        const std::string_view title = firstCodePoints(raw, maxWindowTitleChars);
        if (title.empty())
            continue;
        result.listed.emplace_back(title);
        if (isSessionWindowTitle(title))
            result.found = true;
    }
    return result;
}

std::string procesyStatus(bool found) {
    return std::string("Spusteni Catie = ") + (found ? "True" : "False");
}

} // namespace polozkar::catia
