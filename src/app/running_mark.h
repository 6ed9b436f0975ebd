#pragma once

namespace polozkar::app {

// Marks the program of this installation folder as running for the rest of the process, in a
// form the setup and the uninstaller test before they replace or remove its files (nothing to
// do where no setup program exists).
void markRunning();

} // namespace polozkar::app
