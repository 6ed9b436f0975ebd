#pragma once

#include "catia/sim/sim_collection.h"
#include "catia/sim/sim_document.h"

namespace polozkar::catia::sim {

// The sheets of a drawing, in the drawing's order.
class SimSheets : public SimCollection<SimSheets, SimDocument> {
public:
    static constexpr std::string_view kTypeName = "DrawingSheets";
    static constexpr std::string_view kItemWhat = "list";
    // Add(name)
    static constexpr std::size_t kAddArity = 1;
    static const MemberTable<SimSheets>& members();
    using SimCollection::SimCollection;

    std::vector<std::shared_ptr<SimSheet>>& items() { return owner().sheets; }
    Value itemNamed(const Call& call, const std::string& name);
    Value add(const Call& call);
};

} // namespace polozkar::catia::sim
