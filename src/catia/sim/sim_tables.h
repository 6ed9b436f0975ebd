#pragma once

#include "catia/sim/sim_collection.h"
#include "catia/sim/sim_view.h"

namespace polozkar::catia::sim {

// The tables of a view.
class SimTables : public SimCollection<SimTables, SimView> {
public:
    static constexpr std::string_view kTypeName = "DrawingTables";
    static constexpr std::string_view kItemWhat = "tabulka";
    // Add(x, y, rows, columns, row height, column width)
    static constexpr std::size_t kAddArity = 6;
    static const MemberTable<SimTables>& members();
    using SimCollection::SimCollection;

    std::vector<std::shared_ptr<SimTable>>& items() { return owner().tables; }
    Value add(const Call& call);
};

} // namespace polozkar::catia::sim
