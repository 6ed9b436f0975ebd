#pragma once

#include "catia/automation/automation_errors.h"
#include "catia/automation/dispatch.h"
#include "catia/sim/sim_args.h"
#include "catia/sim/sim_contract.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace polozkar::catia::sim {

struct SimContext;

// How a member is reached. A method and a property read are both reads: a script may call
// either way.
enum class MemberKind { Method, Get, Put };

// One call as a member's handler sees it: the member as the caller spelled it (error texts
// repeat it), the arguments, already counted, and the decimal separator under which a text
// converts to a number (the session's).
struct Call {
    std::string_view member;
    std::span<const Value> args;
    std::string_view decimalSeparator = ".";
};

// One row of a class's member table.
template <typename T> struct Member {
    std::string_view name;
    MemberKind kind;
    std::size_t arity;
    Value (*handler)(T& self, const Call& call);
    // Where set, the member exists only while this holds (a drawing has no Product).
    bool (*available)(const T& self) = nullptr;
};

template <typename T> using MemberTable = std::vector<Member<T>>;

// Base of every simulated automation object: each call is logged, may meet a configured
// fault, and is counted as successful when the member returns.
class SimObject : public Dispatch {
public:
    // The context outlives every object: the session state holds both, and what lives apart
    // from the state (product occurrences) holds the state.
    explicit SimObject(SimContext& context) : m_context(&context) {}

    Value invoke(std::string_view member, CallKind kind, std::span<const Value> args) final;

    SimContext& context() const { return *m_context; }
    // The session's: a text handed for a number converts under it.
    std::string_view decimalSeparator() const;

    // What a fault may be bound to besides the member: the part number of a product and of
    // its collection of components; empty for everything else.
    virtual std::string_view faultScope() const { return {}; }

protected:
    // Finds the member in the class's table, checks the argument count and runs it.
    virtual Value dispatch(std::string_view member, CallKind kind, std::span<const Value> args) = 0;

    [[noreturn]] void noSuchMember(std::string_view member) const;
    static bool matches(std::string_view member, CallKind kind, std::string_view name,
                        MemberKind memberKind) {
        // The length first: most rows differ in it, and a call passes many rows.
        return member.size() == name.size() &&
               (memberKind == MemberKind::Put) == (kind == CallKind::PropertyPut) &&
               memberIs(member, name);
    }

private:
    SimContext* m_context;
};

// A simulated class: T gives kTypeName and members(), its table; the lookup is this one.
template <typename T> class SimClass : public SimObject {
public:
    using SimObject::SimObject;

    std::string_view typeName() const final { return T::kTypeName; }

protected:
    Value dispatch(std::string_view member, CallKind kind, std::span<const Value> args) final {
        T& self = static_cast<T&>(*this);
        const MemberTable<T>& table = T::members();
        for (std::size_t i = 0; i < table.size(); ++i) {
            const Member<T>& m = table[i];
            if (!matches(member, kind, m.name, m.kind))
                continue;
            if (m.available && !m.available(self))
                break;
            expectArgCount(member, args, m.arity);
            const std::string_view separator = decimalSeparator();
            checkDeclaredArguments(*declarations()[i], member, args, separator);
            return m.handler(self, Call{member, args, separator});
        }
        noSuchMember(member);
    }

public:
    // The declaration of each member, in the order of the class's table.
    static const std::vector<const MemberContract*>& declarations() {
        static const std::vector<const MemberContract*> rows =
            declarationsOf(T::kTypeName, T::members());
        return rows;
    }
};

// An automation handle of an object the session state owns (all but product occurrences).
// The handle shares ownership of the whole state: it stays good after the session has gone,
// and the objects need no owning links among themselves.
Object handle(SimObject& object);
template <typename T> Object handle(const std::shared_ptr<T>& object) {
    return handle(static_cast<SimObject&>(*object));
}

// A child object made on first request and given again on every later one, as COM gives the
// same object.
template <typename C> class Child {
public:
    template <typename... Args> C& get(Args&&... args) {
        if (!m_child)
            m_child = std::make_shared<C>(std::forward<Args>(args)...);
        return *m_child;
    }
    template <typename... Args> Object object(Args&&... args) {
        return handle(get(std::forward<Args>(args)...));
    }

private:
    std::shared_ptr<C> m_child; // shared only to allow an incomplete C here
};

// A child object of a product structure, made on request and given again while a handle to it
// lives. Occurrences of products cost nothing until asked for, so they are not kept in the
// session state: each holds what made it, up to the state, and goes with its last handle.
template <typename C> class Shared {
public:
    template <typename... Args> Object object(Args&&... args) {
        std::shared_ptr<C> child = m_child.lock();
        if (!child) {
            child = std::make_shared<C>(std::forward<Args>(args)...);
            m_child = child;
        }
        return Object(std::static_pointer_cast<Dispatch>(child));
    }
    bool expired() const { return m_child.expired(); }

private:
    std::weak_ptr<C> m_child;
};

// A simulated class whose objects belong to an owner object, which outlives them.
template <typename T, typename Owner> class SimPart : public SimClass<T> {
public:
    explicit SimPart(Owner& owner) : SimClass<T>(owner.context()), m_owner(&owner) {}

protected:
    Owner& owner() const { return *m_owner; }

private:
    Owner* m_owner;
};

} // namespace polozkar::catia::sim
