/*
 * Carries out the automation calls on a document's selection: adding an object, fetching one by
 * position, clearing the lot. The selected objects stand as plain pointers in the document's own
 * list, which these methods read and change directly. Element objects handed out for them are
 * cached here, keyed by the object and not by its position.
 */
#include "catia/sim/sim_selection.h"

#include "catia/sim/sim_selected_element.h"
#include "catia/sim/sim_vis_properties.h"
#include "core/error.h"

#include <algorithm>

namespace polozkar::catia::sim {

const MemberTable<SimSelection>& SimSelection::members() {
    using Self = SimSelection;
    static const MemberTable<Self> table = withCollectionMembers({
        {"Clear", MemberKind::Method, 0,
         [](Self& s, const Call&) -> Value {
             s.owner().selection.clear();
             return {};
         }},
        {"VisProperties", MemberKind::Get, 0,
         [](Self& s, const Call&) -> Value { return s.m_visProperties.object(s.owner()); }},
    });
    return table;
}

std::string_view SimSelection::elementType(const Dispatch* d) {
    if (dynamic_cast<const SimTable*>(d) || dynamic_cast<const SimView*>(d) ||
        dynamic_cast<const SimSheet*>(d))
        return d->typeName();
    // Table cells are SimTextObject too, so isCell is what keeps them out; only text outside a
    // table passes.
    if (auto* text = dynamic_cast<const SimTextObject*>(d); text && !text->isCell)
        return d->typeName();
    return {};
}

Value SimSelection::at(std::size_t i) {
    SimObject* object = owner().selection[i];
    return m_elements[object].object(context(), *object);
}

Value SimSelection::add(const Call& call) {
    const Value& arg = call.args[0];
    Dispatch* d = arg.isObject() ? arg.toObject().dispatch() : nullptr;
    // A non-object argument leaves d null, and a null pointer fails every cast in elementType, so
    // this one test rejects both cases.
    if (elementType(d).empty())
        throw Error(errc::InvalidArgument,
                    std::string(call.member) + ": " + arg.render() + " nelze vybrat");
    if (!owner().locate(d))
        throw Error(errc::InvalidArgument, std::string(call.member) + ": " + arg.render() +
                                               " nepatri do dokumentu " + owner().name);
    // Found in the document's drawing: one of its own objects.
    auto* object = dynamic_cast<SimObject*>(d);
    auto& selection = owner().selection;
    // Adding an object twice succeeds but keeps one entry, at its first position.
    if (std::find(selection.begin(), selection.end(), object) == selection.end())
        selection.push_back(object);
    return {};
}

} // namespace polozkar::catia::sim
