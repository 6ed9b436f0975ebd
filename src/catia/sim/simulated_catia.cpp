#include "catia/sim/simulated_catia.h"

#include "catia/sim/sim_session.h"

namespace polozkar::catia::sim {

namespace {

class InProcessCatia final : public SimulatedCatia {
public:
    explicit InProcessCatia(std::unique_ptr<SimSession> session) : m_session(std::move(session)) {}

    AutomationBackend& automation() override { return *m_session; }
    std::vector<std::string> windows() override { return m_session->windows(); }
    std::string toJson() override { return m_session->toJson(); }
    bool activate(std::string_view documentName) override {
        return m_session->activate(documentName);
    }
    std::vector<std::string> takeCallLog() override {
        std::vector<std::string> lines;
        lines.reserve(m_session->callLog().size());
        for (const CallRecord& call : m_session->callLog())
            lines.push_back(call.text());
        m_session->clearCallLog();
        return lines;
    }

private:
    std::unique_ptr<SimSession> m_session;
};

} // namespace

std::unique_ptr<SimulatedCatia> openInProcess(const std::filesystem::path& file) {
    return std::make_unique<InProcessCatia>(SimSession::fromFile(file));
}

} // namespace polozkar::catia::sim
