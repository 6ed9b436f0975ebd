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
    SessionSnapshot snapshot() override { return m_session->snapshot(); }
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
    bool activateSheet(std::size_t sheet) override { return m_session->activateSheet(sheet); }
    bool pickTable(std::size_t view, std::size_t table) override {
        return m_session->pickTable(view, table);
    }

private:
    std::unique_ptr<SimSession> m_session;
};

} // namespace

SessionSnapshot SimulatedCatia::snapshot() {
    return SimSession::fromJson(toJson(), "(stav relace)")->snapshot();
}

std::unique_ptr<SimulatedCatia> openInProcess(const std::filesystem::path& file,
                                              const SessionSettings& settings) {
    return inProcess(SimSession::fromFile(file, settings));
}

std::unique_ptr<SimulatedCatia> inProcess(std::unique_ptr<SimSession> session) {
    return std::make_unique<InProcessCatia>(std::move(session));
}

} // namespace polozkar::catia::sim
