#pragma once

#include "catia/sim/simulated_catia.h"

namespace polozkar::catia::test {

// The session of a file behind the test automation server as a local server: the program's
// automation calls go through COM to another process, as to a real CATIA, and so do a script's
// questions about the session (through the server's control class). Each opening is a running
// session of its own, shared by all objects the program creates from it. The file is read here
// first, so that its errors read as with the session in-process. The server's session takes the
// regional settings of the user both processes run as, not settings. The server's files lie
// beside the running program, or in serverFolder.
std::unique_ptr<sim::SimulatedCatia>
openThroughComServer(const std::filesystem::path& file, const sim::SessionSettings& settings = {});
std::unique_ptr<sim::SimulatedCatia>
openThroughComServerIn(const std::filesystem::path& file,
                       const std::filesystem::path& serverFolder);

} // namespace polozkar::catia::test
