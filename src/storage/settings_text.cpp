#include "storage/settings_text.h"

#include "core/text_util.h"

namespace polozkar {

bool isSettingsText(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos)
        return false;
    bool settingLine = false;
    bool otherLine = false;
    std::size_t start = 0;
    while (start <= bytes.size() && !settingLine) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = trimBlanks(bytes.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if ((line.front() == '[' && line.back() == ']') || line.find('=') != std::string_view::npos)
            settingLine = true;
        else
            otherLine = true;
    }
    return settingLine || !otherLine;
}

} // namespace polozkar
