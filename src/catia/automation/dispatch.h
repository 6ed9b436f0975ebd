#pragma once

#include "catia/automation/value.h"

#include <span>
#include <string_view>

namespace polozkar::catia {

enum class CallKind { Method, PropertyGet, PropertyPut };

// Late binding: a member reached by its name, the way a script reaches it. A property write
// passes the new value as the last argument. Failures are thrown as polozkar::Error.
class Dispatch {
public:
    virtual ~Dispatch() = default;

    virtual Value invoke(std::string_view member, CallKind kind, std::span<const Value> args) = 0;

    // What two handles compare by: the same object gives the same identity.
    virtual const void* identity() const { return this; }

    virtual std::string_view typeName() const = 0;

    // The caller's word for the object's automation type (a facade knows it). A backend that
    // looks members up may share what it learnt among the objects of one type.
    virtual void declareType(std::string_view /*type*/) {}
};

} // namespace polozkar::catia
