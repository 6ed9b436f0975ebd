#pragma once

#include "catia/sim/sim_object.h"

namespace polozkar::catia::sim {

class SimApplication : public SimObject {
public:
    using SimObject::SimObject;

    std::string_view typeName() const override { return "Application"; }

protected:
    Value dispatch(std::string_view member, CallKind kind, std::span<const Value> args) override;
};

} // namespace polozkar::catia::sim
