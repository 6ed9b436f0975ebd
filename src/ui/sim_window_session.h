#pragma once

#include "catia/sim/session_snapshot.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar::ui {

// The simulated session as its window reaches it: what it shows, the calls of the commands, and
// what a person's clicks in CATIA's window do (SimulatedCatia's activate, activateSheet and
// pickTable). The program hands the window one over its session.
class SimWindowSession {
public:
    virtual ~SimWindowSession() = default;

    virtual catia::sim::SessionSnapshot snapshot() = 0;
    // The calls made since the previous time the window took them, one line each.
    virtual std::vector<std::string> takeNewCalls() = 0;
    virtual bool activate(std::string_view documentName) = 0;
    virtual bool activateSheet(std::size_t sheet) = 0;
    virtual bool pickTable(std::size_t view, std::size_t table) = 0;
};

} // namespace polozkar::ui
