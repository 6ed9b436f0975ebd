#pragma once

#include "catia/automation/object.h"

#include <string_view>

namespace polozkar::catia {

// How the commands talk to CATIA. The fast path switches CATIA's display refresh off while a
// command makes many calls, and a drawing table's computation while it is filled; the literal
// path makes only the calls of the commands' own work.
enum class CallMode { Fast, Literal };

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

    // Chosen before the first command (a setting, the command line); the fast path by default.
    CallMode callMode() const { return m_callMode; }
    void setCallMode(CallMode mode) { m_callMode = mode; }

private:
    CallMode m_callMode = CallMode::Fast;
};

} // namespace polozkar::catia
