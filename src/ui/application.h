#pragma once

#include "catia/sim/simulated_catia.h"

namespace polozkar::ui {

// The whole program: command line, start-up, the window or the batch script, shutdown. A
// --catia-session file is opened by openSession.
int runApplication(int argc, char** argv,
                   const catia::sim::SimulatedCatiaOpener& openSession = catia::sim::openInProcess);

} // namespace polozkar::ui
