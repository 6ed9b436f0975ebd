#include "simulated_catia_through_com.h"

#include "catia/automation/com/com_backend.h"
#include "catia/automation/com/windows_include.h"
#include "catia/sim/sim_session.h"
#include "test_server_registration.h"

#include <string>

namespace polozkar::catia::test {

namespace {

std::vector<std::string> texts(const Value& array) {
    std::vector<std::string> result;
    for (const Value& item : array.toArray())
        result.push_back(item.toText());
    return result;
}

// A name unique to this process, so that no server still running from another test answers.
std::wstring runningSessionName() {
    return L"program-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(GetTickCount64());
}

class ThroughComServer final : public sim::SimulatedCatia {
public:
    ThroughComServer(const std::filesystem::path& file, const std::filesystem::path& serverFolder) {
        sim::SimSession::fromFile(file);
        registerTestServer(L"Catia.application", file, serverFolder, runningSessionName());
        m_com = com::createComBackend(com::ComServer::Local);
        m_control = m_com->createObject("polozkar.TestSession");
    }

    AutomationBackend& automation() override { return *m_com; }
    std::vector<std::string> windows() override { return texts(m_control.get("Windows")); }
    std::string toJson() override { return m_control.get("Json").toText(); }
    bool activate(std::string_view documentName) override {
        return m_control.call("Activate", {std::string(documentName)}).toBool();
    }
    std::vector<std::string> takeCallLog() override { return texts(m_control.call("TakeCallLog")); }
    bool activateSheet(std::size_t sheet) override {
        return m_control.call("ActivateSheet", {static_cast<long long>(sheet)}).toBool();
    }
    bool pickTable(std::size_t view, std::size_t table) override {
        return m_control
            .call("PickTable", {static_cast<long long>(view), static_cast<long long>(table)})
            .toBool();
    }

private:
    std::unique_ptr<AutomationBackend> m_com;
    Object m_control; // released before the backend
};

} // namespace

std::unique_ptr<sim::SimulatedCatia>
openThroughComServerIn(const std::filesystem::path& file,
                       const std::filesystem::path& serverFolder) {
    return std::make_unique<ThroughComServer>(file, serverFolder);
}

std::unique_ptr<sim::SimulatedCatia> openThroughComServer(const std::filesystem::path& file,
                                                          const sim::SessionSettings&) {
    return openThroughComServerIn(file, {});
}

} // namespace polozkar::catia::test
