#pragma once

#include "catia/automation/automation_backend.h"

#include <memory>

namespace polozkar::catia {

// The real CATIA as this system reaches it: through COM on Windows; elsewhere there is none,
// and every object creation fails with error 429.
std::unique_ptr<AutomationBackend> createSystemBackend();

} // namespace polozkar::catia
