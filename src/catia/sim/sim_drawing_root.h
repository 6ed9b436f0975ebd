#pragma once

#include "catia/sim/sim_document.h"

namespace polozkar::catia::sim {

// The root of a drawing: it puts the sheets in a new order.
class SimDrawingRoot : public SimPart<SimDrawingRoot, SimDocument> {
public:
    static constexpr std::string_view kTypeName = "DrawingRoot";
    static const MemberTable<SimDrawingRoot>& members();

    using SimPart::SimPart;

private:
    Value reorderSheets(const Call& call);
};

} // namespace polozkar::catia::sim
