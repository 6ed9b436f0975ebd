#include "catia/sim/sim_object.h"

#include "catia/automation/automation_errors.h"
#include "catia/sim/sim_context.h"

namespace polozkar::catia::sim {

Value SimObject::invoke(std::string_view member, CallKind kind, std::span<const Value> args) {
    std::string_view scope = faultScope();
    m_context->tracker.begin(typeName(), scope, member, kind, args);
    if (kind == CallKind::PropertyPut || (kind == CallKind::Method && member != "Item"))
        ++m_context->changes;
    Value result = dispatch(member, kind, args);
    m_context->tracker.succeeded(scope, member);
    return result;
}

std::string_view SimObject::decimalSeparator() const {
    return m_context->decimalSeparator;
}

Object handle(SimObject& object) {
    return Object(std::shared_ptr<Dispatch>(object.context().root.lock(), &object));
}

void SimObject::noSuchMember(std::string_view member) const {
    throwNoSuchMember(typeName(), member);
}

} // namespace polozkar::catia::sim
