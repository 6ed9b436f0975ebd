#include "catia/sim/watched_catia.h"

#include <iterator>

namespace polozkar::catia::sim {

WatchedCatia::WatchedCatia(std::unique_ptr<SimulatedCatia> session, bool keepForLog)
    : m_session(std::move(session)), m_keepForLog(keepForLog) {}

std::vector<std::string> WatchedCatia::takeCallLog() {
    std::vector<std::string> calls = std::move(m_kept);
    m_kept.clear();
    std::vector<std::string> rest = m_session->takeCallLog();
    calls.insert(calls.end(), std::make_move_iterator(rest.begin()),
                 std::make_move_iterator(rest.end()));
    return calls;
}

std::vector<std::string> WatchedCatia::takeNewCalls() {
    std::vector<std::string> calls = m_session->takeCallLog();
    if (m_keepForLog)
        m_kept.insert(m_kept.end(), calls.begin(), calls.end());
    return calls;
}

} // namespace polozkar::catia::sim
