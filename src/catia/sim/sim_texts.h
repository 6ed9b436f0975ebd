#pragma once

#include "catia/sim/sim_collection.h"
#include "catia/sim/sim_view.h"

namespace polozkar::catia::sim {

// The loose texts of a view.
class SimTexts : public SimCollection<SimTexts> {
public:
    static constexpr std::string_view kTypeName = "DrawingTexts";
    static constexpr std::string_view kItemWhat = "text";
    // Add(text, x, y)
    static constexpr std::size_t kAddArity = 3;
    static const MemberTable<SimTexts>& members();

    explicit SimTexts(std::shared_ptr<SimView> view)
        : SimCollection(view->context()), m_view(std::move(view)) {}

    std::vector<std::shared_ptr<SimTextObject>>& items() { return m_view->texts; }
    Value add(const Call& call);

private:
    std::shared_ptr<SimView> m_view;
};

} // namespace polozkar::catia::sim
