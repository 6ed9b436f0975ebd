#include "test_session_control.h"

#include "bridge_dispatch.h"
#include "catia/automation/automation_errors.h"
#include "catia/automation/dispatch.h"
#include "core/text_util.h"

#include <memory>
#include <string>
#include <vector>

namespace polozkar::catia::test {

namespace {

class SessionControl final : public Dispatch {
public:
    explicit SessionControl(sim::SimSession& session) : m_session(session) {}

    Value invoke(std::string_view member, CallKind kind, std::span<const Value> args) override {
        if (is(member, "Windows", kind, CallKind::PropertyGet, args, 0)) {
            std::vector<Value> titles;
            for (const std::string& title : m_session.windows())
                titles.emplace_back(title);
            return Value(std::move(titles));
        }
        if (is(member, "Json", kind, CallKind::PropertyGet, args, 0))
            return Value(m_session.toJson());
        if (is(member, "Activate", kind, CallKind::Method, args, 1))
            return Value(m_session.activate(args[0].toText()));
        if (is(member, "ActivateSheet", kind, CallKind::Method, args, 1))
            return Value(m_session.activateSheet(position(args[0])));
        if (is(member, "PickTable", kind, CallKind::Method, args, 2))
            return Value(m_session.pickTable(position(args[0]), position(args[1])));
        if (is(member, "TakeRoundTrips", kind, CallKind::Method, args, 0)) {
            const RoundTrips trips = BridgeDispatch::takeRoundTrips();
            return Value(std::vector<Value>{Value(static_cast<long long>(trips.invokes)),
                                            Value(static_cast<long long>(trips.lookups))});
        }
        if (is(member, "TakeCallLog", kind, CallKind::Method, args, 0)) {
            std::vector<Value> lines;
            for (const sim::CallRecord& call : m_session.callLog())
                lines.emplace_back(call.text());
            m_session.clearCallLog();
            return Value(std::move(lines));
        }
        throwNoSuchMember(typeName(), member);
    }

    std::string_view typeName() const override { return "TestSession"; }

private:
    // A position from 1, or 0; anything else names nothing.
    static std::size_t position(const Value& v) {
        const long long n = v.toLong();
        return n < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(n);
    }
    static bool is(std::string_view member, std::string_view name, CallKind kind, CallKind wanted,
                   std::span<const Value> args, std::size_t arity) {
        return equalsNoCase(member, name) &&
               (kind == wanted || (kind == CallKind::Method && wanted == CallKind::PropertyGet)) &&
               args.size() == arity;
    }

    sim::SimSession& m_session;
};

} // namespace

Object testSessionControl(sim::SimSession& session) {
    return Object(std::make_shared<SessionControl>(session));
}

} // namespace polozkar::catia::test
