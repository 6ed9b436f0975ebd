#pragma once

#include "catia/automation/object.h"
#include "catia/sim/sim_session.h"

namespace polozkar::catia::test {

// The automation object through which a test reaches a simulated session that sits behind the
// test automation server (class "polozkar.TestSession"): its members are
//   Windows        property: the window titles, an array of texts
//   Json           property: the session's state in the session-file format
//   Activate(name) method: the document becomes the active one; False when it is not open
//   TakeCallLog    method: the calls the session got since the last time, an array of texts
//   TakeRoundTrips method: how many Invoke and GetIDsOfNames calls the session's objects got
//                  since the last time, an array of two numbers
// None of them counts as a call the session got.
Object testSessionControl(sim::SimSession& session);

} // namespace polozkar::catia::test
