#pragma once

#include "catia/sim/sim_args.h"
#include "catia/sim/sim_object.h"

#include <initializer_list>
#include <string>
#include <type_traits>

namespace polozkar::catia::sim {

// A collection of simulated objects. Count and Item by position from 1 come from here; so do
// Item by name where T has itemNamed(call, name), and Add where T has add(call) and
// kAddArity. T gives its items as items() (a vector of objects), or as size() and at(i)
// from 0 when they are made on request; kItemWhat names an item in the error texts.
// Owner, where given, is the object whose items these are.
template <typename T, typename Owner = void>
class SimCollection
    : public std::conditional_t<std::is_void_v<Owner>, SimClass<T>, SimPart<T, Owner>> {
    using Base = std::conditional_t<std::is_void_v<Owner>, SimClass<T>, SimPart<T, Owner>>;

public:
    using Base::Base;

protected:
    // The class's own members followed by the shared ones.
    static MemberTable<T> withCollectionMembers(std::initializer_list<Member<T>> own) {
        MemberTable<T> table(own);
        table.push_back({"Count", MemberKind::Get, 0, [](T& self, const Call&) -> Value {
                             return static_cast<long long>(countOf(self));
                         }});
        table.push_back({"Item", MemberKind::Method, 1, [](T& self, const Call& call) -> Value {
                             // A text is a name, as in the automation interface.
                             if constexpr (requires { self.itemNamed(call, std::string()); })
                                 if (call.args[0].isText())
                                     return self.itemNamed(call, call.args[0].toText());
                             std::size_t count = countOf(self);
                             return itemAt(self, indexArg(call.member, call.args[0], count,
                                                          T::kItemWhat, call.decimalSeparator) -
                                                     1);
                         }});
        if constexpr (requires(T & t, const Call& c) { t.add(c); })
            table.push_back({"Add", MemberKind::Method, T::kAddArity,
                             [](T& self, const Call& call) -> Value { return self.add(call); }});
        return table;
    }

private:
    static std::size_t countOf(T& self) {
        if constexpr (requires { self.items(); })
            return self.items().size();
        else
            return self.size();
    }
    static Value itemAt(T& self, std::size_t i) {
        if constexpr (requires { self.items(); })
            return handle(self.items()[i]);
        else
            return self.at(i);
    }
};

} // namespace polozkar::catia::sim
