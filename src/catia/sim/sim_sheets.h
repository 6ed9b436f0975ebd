#pragma once

#include "catia/sim/sim_collection.h"
#include "catia/sim/sim_document.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace polozkar::catia::sim {

// The sheets of a drawing, in the drawing's order.
class SimSheets : public SimCollection<SimSheets, SimDocument> {
public:
    static constexpr std::string_view kTypeName = "DrawingSheets";
    static constexpr std::string_view kItemWhat = "list";
    // Add(name)
    static constexpr std::size_t kAddArity = 1;
    static const MemberTable<SimSheets>& members();
    using SimCollection::SimCollection;

    std::vector<std::shared_ptr<SimSheet>>& items() { return owner().sheets; }
    Value itemNamed(const Call& call, const std::string& name);
    Value add(const Call& call);

private:
    // The first sheet of each name, made again after any call that may have changed a name or
    // the order: a reorder looks up every sheet by name, and a scan each time is quadratic.
    struct NameIndex {
        std::uint64_t changes = 0;
        std::size_t count = 0;
        bool made = false;
        std::unordered_map<std::string, std::size_t> first;
    };
    const NameIndex& nameIndex();
    NameIndex m_names;
};

} // namespace polozkar::catia::sim
