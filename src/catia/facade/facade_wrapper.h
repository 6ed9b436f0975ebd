#pragma once

#include "catia/automation/value.h"

namespace polozkar::catia {

// Base of the typed facade: a thin, copyable view of one automation object. The facade
// classes use the member names of the automation interface, so command code reads like the
// object model; the handle stays reachable for anything the facade does not cover.
class Wrapper {
public:
    Wrapper() = default;
    explicit Wrapper(Object object) : m_object(std::move(object)) {}
    explicit Wrapper(const Value& value) : m_object(value.toObject()) {}

    const Object& object() const { return m_object; }
    bool isNothing() const { return m_object.isNothing(); }
    bool sameAs(const Wrapper& other) const { return m_object.sameAs(other.m_object); }

protected:
    Object m_object;
};

} // namespace polozkar::catia
