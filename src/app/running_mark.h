#pragma once

#include <string>

namespace polozkar::app {

// Marks the program of this installation folder as running for the rest of the process, in a
// form the setup and the uninstaller test before they replace or remove its files (nothing to
// do where no setup program exists).
void markRunning();

#ifdef _WIN32
// The name of the mark of the program in FOLDER: the folder's long path in lower case with
// slashes for backslashes, no trailing one (packaging/windows/polozkar.nsi builds the same).
std::wstring runningMarkName(const std::wstring& folder);
#endif

} // namespace polozkar::app
