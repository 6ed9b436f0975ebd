#pragma once

#include <string>
#include <string_view>

namespace polozkar {

// "Polozkar pro Catii " + major.minor.revision + the fixed trailing text.
std::string windowTitle(int major, int minor, int revision);

// Sum of the positions (1-based, 0 when absent) at which the development markers occur in
// the program folder's path; below 1 means the program runs from an installed copy.
long developmentMarkerScore(std::string_view programFolder);

inline bool runsFromDevelopmentFolder(std::string_view programFolder) {
    return developmentMarkerScore(programFolder) >= 1;
}

} // namespace polozkar
