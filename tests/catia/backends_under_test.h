#pragma once

#include "catia/automation/automation_backend.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace polozkar::catia::test {

// One way of reaching a simulated session through the AutomationBackend interface: directly,
// or (on Windows) through COM, from a test automation server in-process or as a local server.
struct BackendUnderTest {
    std::string name;
    std::function<std::shared_ptr<AutomationBackend>(const std::filesystem::path& sessionFile)>
        open;

    friend void PrintTo(const BackendUnderTest& b, std::ostream* out) { *out << b.name; }
};

// The simulated session itself; on Windows also its two COM servers.
std::vector<BackendUnderTest> backendsUnderTest();

} // namespace polozkar::catia::test
