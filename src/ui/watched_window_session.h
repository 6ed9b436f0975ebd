#pragma once

#include "catia/sim/watched_catia.h"
#include "ui/sim_window_session.h"

namespace polozkar::ui {

// The window's way into a watched session of this process or behind an automation server.
class WatchedWindowSession final : public SimWindowSession {
public:
    explicit WatchedWindowSession(catia::sim::WatchedCatia& session) : m_session(session) {}

    catia::sim::SessionSnapshot snapshot() override { return m_session.snapshot(); }
    std::vector<std::string> takeNewCalls() override { return m_session.takeNewCalls(); }
    bool activate(std::string_view documentName) override {
        return m_session.activate(documentName);
    }
    bool activateSheet(std::size_t sheet) override { return m_session.activateSheet(sheet); }
    bool pickTable(std::size_t view, std::size_t table) override {
        return m_session.pickTable(view, table);
    }

private:
    catia::sim::WatchedCatia& m_session;
};

} // namespace polozkar::ui
