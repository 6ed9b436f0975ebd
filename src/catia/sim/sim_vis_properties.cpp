#include "catia/sim/sim_vis_properties.h"

#include "catia/sim/sim_args.h"
#include "core/error.h"

namespace polozkar::catia::sim {

const MemberTable<SimVisProperties>& SimVisProperties::members() {
    using Self = SimVisProperties;
    static const MemberTable<Self> table{
        // GetRealWidth(width): writes the width into the caller's variable.
        {"GetRealWidth", MemberKind::Method, 1,
         [](Self& p, const Call& c) -> Value {
             if (!c.args[0].isRef())
                 throw Error(errc::TypeMismatch,
                             std::string(c.member) +
                                 ": Nesouhlasi typ: argument musi byt promenna");
             c.args[0].assign(p.owner().selectionLineWidth);
             return 0LL;
         }},
        // SetRealWidth(width, inheritance): every selected table takes the width.
        {"SetRealWidth", MemberKind::Method, 2,
         [](Self& p, const Call& c) -> Value {
             // A whole number, as the argument is declared.
             const long long width = wholeArg(c.member, c.args[0], c.decimalSeparator);
             wholeArg(c.member, c.args[1], c.decimalSeparator);
             for (SimObject* o : p.owner().selection)
                 if (auto* t = dynamic_cast<SimTable*>(o))
                     t->lineWidth = width;
             p.owner().selectionLineWidth = width;
             return {};
         }},
    };
    return table;
}

} // namespace polozkar::catia::sim
