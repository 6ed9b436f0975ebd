#include "catia/sim/sim_selection.h"

#include "catia/sim/sim_selected_element.h"
#include "catia/sim/sim_vis_properties.h"
#include "core/error.h"

#include <algorithm>
#include <unordered_set>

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
         [](Self& s, const Call&) -> Value { return s.m_visProperties.object(s.ownerPtr()); }},
    });
    return table;
}

std::string_view SimSelection::elementType(const Object& object) {
    Dispatch* d = object.dispatch();
    if (dynamic_cast<SimTable*>(d) || dynamic_cast<SimView*>(d) || dynamic_cast<SimSheet*>(d))
        return d->typeName();
    if (auto* text = dynamic_cast<SimTextObject*>(d); text && !text->isCell)
        return d->typeName();
    return {};
}

Value SimSelection::at(std::size_t i) {
    const Object& object = owner().selection[i];
    // Elements of objects no longer selected go now and then, so the map stays about the
    // selection's size.
    const auto& selection = owner().selection;
    if (m_elements.size() > 2 * selection.size() + 16) {
        std::unordered_set<const Dispatch*> selected;
        for (const Object& o : selection)
            selected.insert(o.dispatch());
        std::erase_if(m_elements, [&](const auto& entry) { return !selected.count(entry.first); });
    }
    return m_elements[object.dispatch()].object(context(), object);
}

Value SimSelection::add(const Call& call) {
    const Value& arg = call.args[0];
    if (!arg.isObject() || elementType(arg.toObject()).empty())
        throw Error(errc::InvalidArgument,
                    std::string(call.member) + ": " + arg.render() + " nelze vybrat");
    if (!owner().locate(arg.toObject()))
        throw Error(errc::InvalidArgument, std::string(call.member) + ": " + arg.render() +
                                               " nepatri do dokumentu " + owner().name);
    const Object& object = arg.toObject();
    auto& selection = owner().selection;
    bool already = std::any_of(selection.begin(), selection.end(),
                               [&](const Object& o) { return o.sameAs(object); });
    if (!already)
        selection.push_back(object);
    return {};
}

} // namespace polozkar::catia::sim
