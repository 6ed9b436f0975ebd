#pragma once

#include "catia/sim/sim_document.h"

namespace polozkar::catia::sim {

// The visual properties of a document's selection: the line width.
class SimVisProperties : public SimPart<SimVisProperties, SimDocument> {
public:
    static constexpr std::string_view kTypeName = "VisPropertySet";
    static const MemberTable<SimVisProperties>& members();

    using SimPart::SimPart;
};

} // namespace polozkar::catia::sim
