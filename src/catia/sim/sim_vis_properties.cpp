#include "catia/sim/sim_vis_properties.h"

#include "catia/automation_errors.h"
#include "catia/sim/sim_args.h"
#include "catia/sim/sim_document.h"
#include "core/error.h"

namespace polozkar::catia::sim {

Value SimVisProperties::dispatch(std::string_view member, CallKind kind,
                                 std::span<const Value> args) {
    if (kind == CallKind::PropertyPut)
        noSuchMember(member);
    if (memberIs(member, "GetRealWidth")) {
        // GetRealWidth(width): writes the width into the caller's variable.
        expectArgCount(member, args, 1);
        if (!args[0].isRef())
            throw Error(errc::TypeMismatch,
                        std::string(member) + ": Nesouhlasi typ: argument musi byt promenna");
        args[0].assign(m_document->selectionLineWidth);
        return 0LL;
    }
    if (memberIs(member, "SetRealWidth")) {
        // SetRealWidth(width, inheritance): every selected table takes the width.
        expectArgCount(member, args, 2);
        double width = sizeArg(member, args[0]);
        wholeArg(member, args[1]);
        for (const Object& o : m_document->selection)
            if (auto* table = dynamic_cast<SimTable*>(o.dispatch()))
                table->lineWidth = width;
        m_document->selectionLineWidth = width;
        return {};
    }
    noSuchMember(member);
}

} // namespace polozkar::catia::sim
