#include "catia/sim/sim_application.h"

#include "catia/sim/sim_state.h"
#include "core/error.h"

namespace polozkar::catia::sim {

SimApplication::SimApplication(SimState& state) : SimClass(*state.context), m_state(&state) {}

const MemberTable<SimApplication>& SimApplication::members() {
    using Self = SimApplication;
    static const MemberTable<Self> table{
        {"ActiveDocument", MemberKind::Get, 0,
         [](Self& a, const Call&) -> Value {
             if (!a.m_state->active)
                 throw Error(errc::AutomationFailed,
                             "ActiveDocument: v CATII neni otevreny zadny dokument");
             return handle(a.m_state->active);
         }},
        {"RefreshDisplay", MemberKind::Get, 0,
         [](Self& a, const Call&) -> Value { return a.m_state->refreshDisplay; }},
        {"RefreshDisplay", MemberKind::Put, 1,
         [](Self& a, const Call& c) -> Value {
             a.m_state->refreshDisplay = c.args[0].toBool();
             return {};
         }},
    };
    return table;
}

} // namespace polozkar::catia::sim
