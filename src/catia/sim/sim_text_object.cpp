#include "catia/sim/sim_text_object.h"

#include "catia/automation_errors.h"
#include "catia/sim/sim_args.h"

namespace polozkar::catia::sim {

Value SimTextObject::dispatch(std::string_view member, CallKind kind, std::span<const Value> args) {
    if (memberIs(member, "Text")) {
        if (isRead(kind)) {
            expectArgCount(member, args, 0);
            return text;
        }
        expectArgCount(member, args, 1);
        text = textArg(member, args[0]);
        return {};
    }
    if (memberIs(member, "X") || memberIs(member, "Y")) {
        double& coordinate = memberIs(member, "X") ? x : y;
        if (isRead(kind)) {
            expectArgCount(member, args, 0);
            return coordinate;
        }
        expectArgCount(member, args, 1);
        coordinate = coordinateArg(member, args[0]);
        return {};
    }
    if (kind == CallKind::PropertyPut)
        noSuchMember(member);
    // Start and length select a part of the text; the simulation keeps one font per text.
    if (memberIs(member, "GetFontName")) {
        expectArgCount(member, args, 2);
        wholeArg(member, args[0]);
        wholeArg(member, args[1]);
        return fontName;
    }
    if (memberIs(member, "GetFontSize")) {
        expectArgCount(member, args, 2);
        wholeArg(member, args[0]);
        wholeArg(member, args[1]);
        return fontSize;
    }
    if (memberIs(member, "SetFontName")) {
        expectArgCount(member, args, 3);
        wholeArg(member, args[0]);
        wholeArg(member, args[1]);
        fontName = textArg(member, args[2]);
        return {};
    }
    if (memberIs(member, "SetFontSize")) {
        expectArgCount(member, args, 3);
        wholeArg(member, args[0]);
        wholeArg(member, args[1]);
        fontSize = sizeArg(member, args[2]);
        return {};
    }
    noSuchMember(member);
}

} // namespace polozkar::catia::sim
