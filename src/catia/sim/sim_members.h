#pragma once

#include "catia/sim/sim_args.h"
#include "catia/sim/sim_object.h"

#include <string_view>

namespace polozkar::catia::sim {

// Rows for the members that only read or write a field, and for the child objects an object
// gives; each is one row of a member table.

template <typename T, auto Field> Member<T> getter(std::string_view name) {
    return {name, MemberKind::Get, 0, [](T& self, const Call&) -> Value { return self.*Field; }};
}

// A text: a number becomes its text.
template <typename T, auto Field> Member<T> textSetter(std::string_view name) {
    return {name, MemberKind::Put, 1, [](T& self, const Call& call) -> Value {
                self.*Field = textArg(call.member, call.args[0]);
                return {};
            }};
}

template <typename T, auto Field> Member<T> coordinateSetter(std::string_view name) {
    return {name, MemberKind::Put, 1, [](T& self, const Call& call) -> Value {
                self.*Field = coordinateArg(call.member, call.args[0], call.decimalSeparator);
                return {};
            }};
}

// A child object that belongs to this one (a Child member of T, made from T itself).
template <typename T, auto Cache>
Member<T> child(std::string_view name, bool (*available)(const T&) = nullptr) {
    return {name, MemberKind::Get, 0,
            [](T& self, const Call&) -> Value { return (self.*Cache).object(self); }, available};
}

} // namespace polozkar::catia::sim
