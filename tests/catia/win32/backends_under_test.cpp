#include "catia/backends_under_test.h"

#include "catia/automation/com/com_backend.h"
#include "catia/sim/sim_session.h"
#include "test_server_registration.h"

namespace polozkar::catia::test {

namespace {

std::shared_ptr<AutomationBackend> throughCom(const std::filesystem::path& file,
                                              com::ComServer server) {
    registerTestServer(L"Catia.application", file);
    return com::createComBackend(server);
}

} // namespace

std::vector<BackendUnderTest> backendsUnderTest() {
    return {{"Simulated",
             [](const std::filesystem::path& file) {
                 return std::shared_ptr<AutomationBackend>(sim::SimSession::fromFile(file));
             }},
            {"ComInProcess",
             [](const std::filesystem::path& file) {
                 return throughCom(file, com::ComServer::InProcess);
             }},
            {"ComLocalServer", [](const std::filesystem::path& file) {
                 return throughCom(file, com::ComServer::Local);
             }}};
}

} // namespace polozkar::catia::test
