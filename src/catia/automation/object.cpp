#include "catia/automation/object.h"

#include "catia/automation/automation_errors.h"
#include "catia/automation/dispatch.h"

namespace polozkar::catia {

Value Object::call(std::string_view member, std::initializer_list<Value> args) const {
    return call(member, std::span<const Value>(args.begin(), args.size()));
}

Value Object::call(std::string_view member, std::span<const Value> args) const {
    if (!m_dispatch)
        throwObjectNotSet(member);
    return m_dispatch->invoke(member, CallKind::Method, args);
}

Value Object::get(std::string_view member) const {
    if (!m_dispatch)
        throwObjectNotSet(member);
    return m_dispatch->invoke(member, CallKind::PropertyGet, {});
}

Value Object::get(std::string_view member, std::initializer_list<Value> args) const {
    if (!m_dispatch)
        throwObjectNotSet(member);
    return m_dispatch->invoke(member, CallKind::PropertyGet,
                              std::span<const Value>(args.begin(), args.size()));
}

void Object::put(std::string_view member, const Value& value) const {
    if (!m_dispatch)
        throwObjectNotSet(member);
    m_dispatch->invoke(member, CallKind::PropertyPut, std::span<const Value>(&value, 1));
}

bool Object::sameAs(const Object& other) const {
    if (!m_dispatch || !other.m_dispatch)
        return !m_dispatch && !other.m_dispatch;
    return m_dispatch->identity() == other.m_dispatch->identity();
}

void Object::declareType(std::string_view type) const {
    if (m_dispatch)
        m_dispatch->declareType(type);
}

std::string_view Object::typeName() const {
    return m_dispatch ? m_dispatch->typeName() : std::string_view{};
}

} // namespace polozkar::catia
