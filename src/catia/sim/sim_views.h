#pragma once

#include "catia/sim/sim_collection.h"
#include "catia/sim/sim_sheet.h"

namespace polozkar::catia::sim {

// The views of a sheet.
class SimViews : public SimCollection<SimViews> {
public:
    static constexpr std::string_view kTypeName = "DrawingViews";
    static constexpr std::string_view kItemWhat = "pohled";
    static const MemberTable<SimViews>& members();

    explicit SimViews(std::shared_ptr<SimSheet> sheet)
        : SimCollection(sheet->context()), m_sheet(std::move(sheet)) {}

    std::vector<std::shared_ptr<SimView>>& items() { return m_sheet->views; }

private:
    std::shared_ptr<SimSheet> m_sheet;
};

} // namespace polozkar::catia::sim
