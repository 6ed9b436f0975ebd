#include "catia/sim/call_record.h"

namespace polozkar::catia::sim {

std::string CallRecord::text() const {
    std::string out = object + "." + member;
    if (kind == CallKind::PropertyPut) {
        // Indices first, then the assigned value.
        if (args.size() > 1) {
            out += "(";
            for (std::size_t i = 0; i + 1 < args.size(); ++i)
                out += (i > 0 ? ", " : "") + args[i];
            out += ")";
        }
        out += " = " + (args.empty() ? std::string("Empty") : args.back());
        return out;
    }
    if (kind == CallKind::Method || !args.empty()) {
        out += "(";
        for (std::size_t i = 0; i < args.size(); ++i)
            out += (i > 0 ? ", " : "") + args[i];
        out += ")";
    }
    return out;
}

} // namespace polozkar::catia::sim
