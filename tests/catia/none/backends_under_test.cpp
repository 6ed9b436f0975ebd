#include "catia/backends_under_test.h"

#include "catia/sim/sim_session.h"

namespace polozkar::catia::test {

std::vector<BackendUnderTest> backendsUnderTest() {
    return {{"Simulated", [](const std::filesystem::path& file) {
                 return std::shared_ptr<AutomationBackend>(sim::SimSession::fromFile(file));
             }}};
}

} // namespace polozkar::catia::test
