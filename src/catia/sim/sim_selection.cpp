#include "catia/sim/sim_selection.h"

#include "catia/automation_errors.h"
#include "catia/sim/sim_args.h"
#include "catia/sim/sim_document.h"
#include "catia/sim/sim_selected_element.h"
#include "catia/sim/sim_vis_properties.h"
#include "core/error.h"

#include <algorithm>

namespace polozkar::catia::sim {

std::string_view SimSelection::elementType(const Object& object) {
    Dispatch* d = object.dispatch();
    if (dynamic_cast<SimTable*>(d) || dynamic_cast<SimView*>(d) || dynamic_cast<SimSheet*>(d))
        return d->typeName();
    if (auto* text = dynamic_cast<SimTextObject*>(d); text && !text->isCell)
        return d->typeName();
    return {};
}

Value SimSelection::dispatch(std::string_view member, CallKind kind, std::span<const Value> args) {
    if (!isRead(kind))
        noSuchMember(member);
    auto& selection = m_document->selection;
    if (memberIs(member, "Count")) {
        expectArgCount(member, args, 0);
        return static_cast<long long>(selection.size());
    }
    if (memberIs(member, "Item")) {
        expectArgCount(member, args, 1);
        const Object& object =
            selection[indexArg(member, args[0], selection.size(), "prvek vyberu") - 1];
        return handle(std::make_shared<SimSelectedElement>(state(), object));
    }
    if (memberIs(member, "Add")) {
        expectArgCount(member, args, 1);
        if (!args[0].isObject() || elementType(args[0].toObject()).empty())
            throw Error(errc::InvalidArgument,
                        std::string(member) + ": " + args[0].render() + " nelze vybrat");
        if (!m_document->locate(args[0].toObject()))
            throw Error(errc::InvalidArgument, std::string(member) + ": " + args[0].render() +
                                                   " nepatri do dokumentu " + m_document->name);
        const Object& object = args[0].toObject();
        bool already = std::any_of(selection.begin(), selection.end(),
                                   [&](const Object& o) { return o.sameAs(object); });
        if (!already)
            selection.push_back(object);
        return {};
    }
    if (memberIs(member, "Clear")) {
        expectArgCount(member, args, 0);
        selection.clear();
        return {};
    }
    if (memberIs(member, "VisProperties")) {
        expectArgCount(member, args, 0);
        return handle(std::make_shared<SimVisProperties>(state(), m_document));
    }
    noSuchMember(member);
}

} // namespace polozkar::catia::sim
