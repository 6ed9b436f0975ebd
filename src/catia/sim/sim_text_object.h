#pragma once

#include "catia/sim/sim_defaults.h"
#include "catia/sim/sim_object.h"

#include <string>

namespace polozkar::catia::sim {

// A drawing text of a view, or the text of a table cell.
class SimTextObject : public SimObject {
public:
    SimTextObject(SimState& state, bool cell) : SimObject(state), isCell(cell) {}

    std::string_view typeName() const override { return "DrawingText"; }

    bool isCell;
    std::string text;
    std::string fontName{kDefaultFontName};
    double fontSize = kDefaultFontSize;
    double x = 0.0;
    double y = 0.0;

protected:
    Value dispatch(std::string_view member, CallKind kind, std::span<const Value> args) override;
};

} // namespace polozkar::catia::sim
