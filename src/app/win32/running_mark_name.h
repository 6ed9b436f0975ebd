#pragma once

#include <string>

namespace polozkar::app {

// The name of the mark of the program in FOLDER: the folder's long path in lower case with
// slashes for backslashes, no trailing one (packaging/windows/polozkar.nsi builds the same).
std::wstring runningMarkName(const std::wstring& folder);

} // namespace polozkar::app
