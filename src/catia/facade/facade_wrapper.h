#pragma once

#include "catia/automation/value.h"

#include <string_view>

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
    // An object known to be of one automation type, declared to the backend.
    Wrapper(Object object, std::string_view type) : m_object(std::move(object)) {
        m_object.declareType(type);
    }

    Object m_object;
};

// A facade class whose objects are all of the automation type Self::kType. (A facade that
// covers several types, such as Document for product and drawing documents, stays a plain
// Wrapper.)
template <class Self> class TypedWrapper : public Wrapper {
public:
    TypedWrapper() = default;
    explicit TypedWrapper(Object object) : Wrapper(std::move(object), Self::kType) {}
    explicit TypedWrapper(const Value& value) : Wrapper(value.toObject(), Self::kType) {}
};

} // namespace polozkar::catia
