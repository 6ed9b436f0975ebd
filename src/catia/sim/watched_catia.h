#pragma once

#include "catia/sim/simulated_catia.h"

#include <memory>
#include <string>
#include <vector>

namespace polozkar::catia::sim {

// A session that a window showing each command's calls watches beside the batch script: the
// window takes the calls of a command when the command ends, and takeCallLog still gives every
// call since its own last time, as it does without the window.
class WatchedCatia final : public SimulatedCatia {
public:
    // keepForLog: the calls the window takes are kept for takeCallLog; without a script no one
    // asks for them, and they are let go.
    WatchedCatia(std::unique_ptr<SimulatedCatia> session, bool keepForLog);

    AutomationBackend& automation() override { return m_session->automation(); }
    std::vector<std::string> windows() override { return m_session->windows(); }
    std::string toJson() override { return m_session->toJson(); }
    SessionSnapshot snapshot() override { return m_session->snapshot(); }
    bool activate(std::string_view documentName) override {
        return m_session->activate(documentName);
    }
    std::vector<std::string> takeCallLog() override;
    bool activateSheet(std::size_t sheet) override { return m_session->activateSheet(sheet); }
    bool pickTable(std::size_t view, std::size_t table) override {
        return m_session->pickTable(view, table);
    }

    // The calls made since the previous time the window took them.
    std::vector<std::string> takeNewCalls();

private:
    std::unique_ptr<SimulatedCatia> m_session;
    bool m_keepForLog;
    std::vector<std::string> m_kept; // taken by the window, not yet by takeCallLog
};

} // namespace polozkar::catia::sim
