#include "catia/sim/sim_object.h"

#include "catia/automation_errors.h"
#include "catia/sim/sim_context.h"

namespace polozkar::catia::sim {

Value SimObject::invoke(std::string_view member, CallKind kind, std::span<const Value> args) {
    m_context->tracker.begin(typeName(), member, kind, args);
    Value result = dispatch(member, kind, args);
    m_context->tracker.succeeded(member);
    return result;
}

Object handle(SimObject& object) {
    return Object(std::shared_ptr<Dispatch>(object.context().root.lock(), &object));
}

void SimObject::noSuchMember(std::string_view member) const {
    throwNoSuchMember(typeName(), member);
}

} // namespace polozkar::catia::sim
