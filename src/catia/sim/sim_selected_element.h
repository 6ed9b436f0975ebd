#pragma once

#include "catia/sim/sim_object.h"

namespace polozkar::catia::sim {

// One element of a selection: its type name and the selected object.
class SimSelectedElement : public SimClass<SimSelectedElement> {
public:
    static constexpr std::string_view kTypeName = "SelectedElement";
    static const MemberTable<SimSelectedElement>& members();

    SimSelectedElement(std::shared_ptr<SimContext> context, Object object)
        : SimClass(std::move(context)), m_object(std::move(object)) {}

private:
    Object m_object;
};

} // namespace polozkar::catia::sim
