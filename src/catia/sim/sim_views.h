#pragma once

#include "catia/sim/sim_object.h"

#include <memory>

namespace polozkar::catia::sim {

class SimSheet;

// The views of a sheet.
class SimViews : public SimObject {
public:
    SimViews(SimState& state, std::shared_ptr<SimSheet> sheet)
        : SimObject(state), m_sheet(std::move(sheet)) {}

    std::string_view typeName() const override { return "DrawingViews"; }

protected:
    Value dispatch(std::string_view member, CallKind kind, std::span<const Value> args) override;

private:
    std::shared_ptr<SimSheet> m_sheet;
};

} // namespace polozkar::catia::sim
