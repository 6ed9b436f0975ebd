#include "catia/sim/call_tracker.h"

#include "catia/automation/automation_errors.h"
#include "core/error.h"
#include "core/text_util.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace polozkar::catia::sim {

// A part number follows the member after a character no member name has.
std::string CallTracker::key(const SimFault& fault) {
    std::string k = lowerAscii(fault.member);
    if (fault.partNumber)
        k.append(1, '\n').append(*fault.partNumber);
    return k;
}

long long CallTracker::successes(const SimFault& fault) const {
    auto it = m_successes.find(key(fault));
    return it == m_successes.end() ? 0 : it->second;
}

void CallTracker::begin(std::string_view object, std::string_view scope, std::string_view member,
                        CallKind kind, std::span<const Value> args) {
    ++m_calls;
    if (m_logEnabled) {
        CallRecord record{std::string(object), std::string(member), kind, {}};
        record.args.reserve(args.size());
        for (const Value& a : args)
            record.args.push_back(a.render());
        m_log.push_back(std::move(record));
    }
    if (m_faults.empty())
        return;
    for (SimFault& f : m_faults) {
        if (f.fired || !memberIs(member, f.member) || (f.partNumber && *f.partNumber != scope))
            continue;
        if (successes(f) >= f.after) {
            f.fired = true;
            throw Error(f.number, f.description);
        }
    }
}

void CallTracker::succeeded(std::string_view scope, std::string_view member) {
    if (m_faults.empty())
        return;
    std::string k = lowerAscii(member);
    if (auto it = m_successes.find(k); it != m_successes.end())
        ++it->second;
    if (scope.empty())
        return;
    k.append(1, '\n').append(scope);
    if (auto it = m_successes.find(k); it != m_successes.end())
        ++it->second;
}

void CallTracker::addFault(SimFault fault) {
    m_successes.try_emplace(key(fault), 0);
    m_faults.push_back(std::move(fault));
}

std::vector<SimFault> CallTracker::pendingFaults() const {
    std::vector<SimFault> out;
    for (const SimFault& f : m_faults) {
        if (f.fired)
            continue;
        SimFault left = f;
        long long done = successes(f);
        left.after = f.after > done ? f.after - done : 0;
        out.push_back(std::move(left));
    }
    return out;
}

void CallTracker::readFaults(const SessionInput& in, const Json& j, const std::string& path) {
    in.requireArray(j, path);
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::string p = in.item(path, i);
        const Json& f = j[i];
        in.requireObject(f, p);
        in.checkKeys(f, p, {"member", "partNumber", "after", "number", "description"});
        SimFault fault;
        fault.member = in.text(in.need(f, "member", p), in.child(p, "member"));
        if (const Json* pn = in.find(f, "partNumber"))
            fault.partNumber = in.text(*pn, in.child(p, "partNumber"));
        if (const Json* a = in.find(f, "after")) {
            fault.after = in.integer(*a, in.child(p, "after"));
            if (fault.after < 0)
                in.fail(errc::InvalidProcedureCall, in.child(p, "after"),
                        "pocet volani nesmi byt zaporny");
        }
        fault.number = errc::AutomationFailed;
        if (const Json* n = in.find(f, "number")) {
            long long number = in.integer(*n, in.child(p, "number"));
            if (number < std::numeric_limits<int>::min() ||
                number > std::numeric_limits<int>::max())
                in.fail(errc::InvalidProcedureCall, in.child(p, "number"),
                        "cislo chyby je mimo rozsah");
            fault.number = static_cast<long>(number);
        }
        fault.description = "Metoda " + fault.member + " selhala";
        if (const Json* d = in.find(f, "description"))
            fault.description = in.text(*d, in.child(p, "description"));
        addFault(std::move(fault));
    }
}

Json CallTracker::faultsJson() const {
    Json list = Json::array();
    for (const SimFault& f : pendingFaults()) {
        Json j;
        j["member"] = f.member;
        if (f.partNumber)
            j["partNumber"] = *f.partNumber;
        j["after"] = f.after;
        j["number"] = f.number;
        j["description"] = f.description;
        list.push_back(std::move(j));
    }
    return list;
}

} // namespace polozkar::catia::sim
