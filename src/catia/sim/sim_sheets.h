#pragma once

#include "catia/sim/sim_collection.h"
#include "catia/sim/sim_document.h"

namespace polozkar::catia::sim {

// The sheets of a drawing, in the drawing's order.
class SimSheets : public SimCollection<SimSheets> {
public:
    static constexpr std::string_view kTypeName = "DrawingSheets";
    static constexpr std::string_view kItemWhat = "list";
    // Add(name)
    static constexpr std::size_t kAddArity = 1;
    static const MemberTable<SimSheets>& members();

    explicit SimSheets(std::shared_ptr<SimDocument> document)
        : SimCollection(document->context()), m_document(std::move(document)) {}

    std::vector<std::shared_ptr<SimSheet>>& items() { return m_document->sheets; }
    Value itemNamed(const Call& call, const std::string& name);
    Value add(const Call& call);

private:
    std::shared_ptr<SimDocument> m_document;
};

} // namespace polozkar::catia::sim
