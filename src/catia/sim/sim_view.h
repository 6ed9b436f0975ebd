#pragma once

#include "catia/sim/sim_table.h"

#include <memory>
#include <string>
#include <vector>

namespace polozkar::catia::sim {

class SimView : public SimObject, public std::enable_shared_from_this<SimView> {
public:
    using SimObject::SimObject;

    std::string_view typeName() const override { return "DrawingView"; }

    std::string name;
    std::vector<std::shared_ptr<SimTable>> tables;
    std::vector<std::shared_ptr<SimTextObject>> texts;

protected:
    Value dispatch(std::string_view member, CallKind kind, std::span<const Value> args) override;
};

} // namespace polozkar::catia::sim
