#pragma once

#include "catia/dispatch.h"

#include <memory>
#include <span>
#include <string_view>

namespace polozkar::catia::sim {

struct SimState;

// Base of every simulated automation object: each call is logged, may meet a configured
// fault, and is counted as successful when the member returns.
class SimObject : public Dispatch {
public:
    explicit SimObject(SimState& state) : m_state(&state) {}

    Value invoke(std::string_view member, CallKind kind, std::span<const Value> args) final;

protected:
    virtual Value dispatch(std::string_view member, CallKind kind, std::span<const Value> args) = 0;

    [[noreturn]] void noSuchMember(std::string_view member) const;

    SimState& state() const { return *m_state; }

private:
    SimState* m_state;
};

// Makes an automation handle of a simulated object.
template <typename T> Object handle(const std::shared_ptr<T>& object) {
    return Object(std::static_pointer_cast<Dispatch>(object));
}

} // namespace polozkar::catia::sim
