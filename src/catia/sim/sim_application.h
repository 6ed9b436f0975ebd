#pragma once

#include "catia/sim/sim_object.h"

namespace polozkar::catia::sim {

struct SimState;

// The CATIA application object, the one object a script creates.
class SimApplication : public SimClass<SimApplication> {
public:
    static constexpr std::string_view kTypeName = "Application";
    static const MemberTable<SimApplication>& members();

    explicit SimApplication(SimState& state);

private:
    SimState* m_state;
};

} // namespace polozkar::catia::sim
