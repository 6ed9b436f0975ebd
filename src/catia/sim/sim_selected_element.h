#pragma once

#include "catia/sim/sim_object.h"

namespace polozkar::catia::sim {

// One element of a selection: its type name and the selected object.
class SimSelectedElement : public SimObject {
public:
    SimSelectedElement(SimState& state, Object object)
        : SimObject(state), m_object(std::move(object)) {}

    std::string_view typeName() const override { return "SelectedElement"; }

protected:
    Value dispatch(std::string_view member, CallKind kind, std::span<const Value> args) override;

private:
    Object m_object;
};

} // namespace polozkar::catia::sim
