#pragma once

#include "catia/sim/sim_view.h"

#include <memory>
#include <string>
#include <vector>

namespace polozkar::catia::sim {

class SimSheet : public SimObject, public std::enable_shared_from_this<SimSheet> {
public:
    using SimObject::SimObject;

    std::string_view typeName() const override { return "DrawingSheet"; }

    // A sheet as Sheets.Add makes it: a main view (active) and a background view.
    static std::shared_ptr<SimSheet> makeNew(SimState& state, std::string name);

    std::string name;
    long long detail = 0;     // what IsDetail reports
    bool detailAsBool = true; // the session file gave true/false (written back the same way)
    std::vector<std::shared_ptr<SimView>> views;
    std::shared_ptr<SimView> activeView;

protected:
    Value dispatch(std::string_view member, CallKind kind, std::span<const Value> args) override;
};

} // namespace polozkar::catia::sim
