#pragma once

#include "catia/sim/sim_document.h"

namespace polozkar::catia::sim {

// The root of a drawing: it puts the sheets in a new order.
class SimDrawingRoot : public SimClass<SimDrawingRoot> {
public:
    static constexpr std::string_view kTypeName = "DrawingRoot";
    static const MemberTable<SimDrawingRoot>& members();

    explicit SimDrawingRoot(std::shared_ptr<SimDocument> document)
        : SimClass(document->context()), m_document(std::move(document)) {}

private:
    Value reorderSheets(const Call& call);

    std::shared_ptr<SimDocument> m_document;
};

} // namespace polozkar::catia::sim
