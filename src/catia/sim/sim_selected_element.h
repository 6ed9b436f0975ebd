#pragma once

#include "catia/sim/sim_object.h"

namespace polozkar::catia::sim {

// One element of a selection: its type name and the selected object.
class SimSelectedElement : public SimClass<SimSelectedElement> {
public:
    static constexpr std::string_view kTypeName = "SelectedElement";
    static const MemberTable<SimSelectedElement>& members();

    SimSelectedElement(SimContext& context, SimObject& object)
        : SimClass(context), m_object(&object) {}

private:
    SimObject* m_object; // an object of the same drawing
};

} // namespace polozkar::catia::sim
