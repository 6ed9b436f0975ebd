#pragma once

#include "catia/sim/sim_collection.h"
#include "catia/sim/sim_document.h"

#include <unordered_map>

namespace polozkar::catia::sim {

class SimSelectedElement;
class SimVisProperties;

// The selection of a document; its elements live in the document.
class SimSelection : public SimCollection<SimSelection, SimDocument> {
public:
    static constexpr std::string_view kTypeName = "Selection";
    static constexpr std::string_view kItemWhat = "prvek vyberu";
    // Add(object)
    static constexpr std::size_t kAddArity = 1;
    static const MemberTable<SimSelection>& members();
    using SimCollection::SimCollection;

    // The type name a selected object reports ("DrawingTable", ...); empty when it cannot be
    // selected.
    static std::string_view elementType(const Dispatch* object);

    std::size_t size() const { return owner().selection.size(); }
    Value at(std::size_t i);
    Value add(const Call& call);

private:
    // One element object per object ever selected.
    std::unordered_map<const SimObject*, Child<SimSelectedElement>> m_elements;
    Child<SimVisProperties> m_visProperties;
};

} // namespace polozkar::catia::sim
