#pragma once

#include "catia/sim/sim_collection.h"
#include "catia/sim/sim_view.h"

namespace polozkar::catia::sim {

// The loose texts of a view.
class SimTexts : public SimCollection<SimTexts, SimView> {
public:
    static constexpr std::string_view kTypeName = "DrawingTexts";
    static constexpr std::string_view kItemWhat = "text";
    // Add(text, x, y)
    static constexpr std::size_t kAddArity = 3;
    static const MemberTable<SimTexts>& members();
    using SimCollection::SimCollection;

    std::vector<std::shared_ptr<SimTextObject>>& items() { return owner().texts; }
    Value add(const Call& call);
};

} // namespace polozkar::catia::sim
