#pragma once

#include "catia/sim/sim_collection.h"
#include "catia/sim/sim_sheet.h"

namespace polozkar::catia::sim {

// The views of a sheet.
class SimViews : public SimCollection<SimViews, SimSheet> {
public:
    static constexpr std::string_view kTypeName = "DrawingViews";
    static constexpr std::string_view kItemWhat = "pohled";
    static const MemberTable<SimViews>& members();
    using SimCollection::SimCollection;

    std::vector<std::shared_ptr<SimView>>& items() { return owner().views; }
};

} // namespace polozkar::catia::sim
