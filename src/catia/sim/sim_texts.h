#pragma once

#include "catia/sim/sim_object.h"

#include <memory>

namespace polozkar::catia::sim {

class SimView;

// The loose texts of a view.
class SimTexts : public SimObject {
public:
    SimTexts(SimState& state, std::shared_ptr<SimView> view)
        : SimObject(state), m_view(std::move(view)) {}

    std::string_view typeName() const override { return "DrawingTexts"; }

protected:
    Value dispatch(std::string_view member, CallKind kind, std::span<const Value> args) override;

private:
    std::shared_ptr<SimView> m_view;
};

} // namespace polozkar::catia::sim
