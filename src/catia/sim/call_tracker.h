#pragma once

#include "catia/sim/call_record.h"
#include "catia/sim/session_json.h"
#include "catia/sim/sim_fault.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace polozkar::catia::sim {

// The bookkeeping every simulated call goes through: the call log, the call counter and the
// configured faults.
class CallTracker {
public:
    // Before the call: logs it and raises a fault that is due.
    // scope: the part number the called object stands for, empty for none.
    void begin(std::string_view object, std::string_view scope, std::string_view member,
               CallKind kind, std::span<const Value> args);
    // After a call that succeeded.
    void succeeded(std::string_view scope, std::string_view member);

    const std::vector<CallRecord>& log() const { return m_log; }
    void clearLog() { m_log.clear(); }
    void setLogEnabled(bool enabled) { m_logEnabled = enabled; }
    std::uint64_t callCount() const { return m_calls; }

    void addFault(SimFault fault);
    // The faults that have not fired, with `after` counting from now on.
    std::vector<SimFault> pendingFaults() const;

    // The session file's "faults", and back: the pending ones, nothing when none is left.
    void readFaults(const SessionInput& in, const Json& j, const std::string& path);
    Json faultsJson() const;

private:
    static std::string key(const SimFault& fault);
    long long successes(const SimFault& fault) const;

    std::vector<CallRecord> m_log;
    bool m_logEnabled = true;
    std::uint64_t m_calls = 0;
    std::vector<SimFault> m_faults;
    // Successful calls, counted only for members that have faults (per part number for the
    // faults that name one).
    std::unordered_map<std::string, long long> m_successes;
};

} // namespace polozkar::catia::sim
