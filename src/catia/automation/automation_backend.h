#pragma once

#include "catia/automation/object.h"

#include <string_view>

namespace polozkar::catia {

// Where automation objects come from: the real CATIA (COM on Windows), a simulated session, or
// nothing at all.
class AutomationBackend {
public:
    virtual ~AutomationBackend() = default;

    // Creates (joins) the object of an automation class, "Catia.application" for CATIA; the
    // class name compares ignoring case. Throws error 429 when that is impossible.
    virtual Object createObject(std::string_view progId) = 0;

    // A command that used the backend has ended on the calling thread, with every object it
    // had: the backend lets go of what it keeps for that thread (COM: the apartment, entered
    // again by the next command).
    virtual void leaveThread() {}
};

} // namespace polozkar::catia
