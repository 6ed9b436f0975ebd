#pragma once

namespace polozkar::ui {

// The whole program: command line, start-up, the window or the batch script, shutdown.
int runApplication(int argc, char** argv);

} // namespace polozkar::ui
