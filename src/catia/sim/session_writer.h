#pragma once

#include <string>

namespace polozkar::catia::sim {

struct SimState;

// The state in the session-file format.
std::string writeSession(const SimState& state);

} // namespace polozkar::catia::sim
