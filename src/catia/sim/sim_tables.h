#pragma once

#include "catia/sim/sim_collection.h"
#include "catia/sim/sim_view.h"

namespace polozkar::catia::sim {

// The tables of a view.
class SimTables : public SimCollection<SimTables> {
public:
    static constexpr std::string_view kTypeName = "DrawingTables";
    static constexpr std::string_view kItemWhat = "tabulka";
    // Add(x, y, rows, columns, row height, column width)
    static constexpr std::size_t kAddArity = 6;
    static const MemberTable<SimTables>& members();

    explicit SimTables(std::shared_ptr<SimView> view)
        : SimCollection(view->context()), m_view(std::move(view)) {}

    std::vector<std::shared_ptr<SimTable>>& items() { return m_view->tables; }
    Value add(const Call& call);

private:
    std::shared_ptr<SimView> m_view;
};

} // namespace polozkar::catia::sim
