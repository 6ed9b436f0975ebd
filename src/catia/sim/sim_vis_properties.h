#pragma once

#include "catia/sim/sim_document.h"

namespace polozkar::catia::sim {

// The visual properties of a document's selection: the line width.
class SimVisProperties : public SimClass<SimVisProperties> {
public:
    static constexpr std::string_view kTypeName = "VisPropertySet";
    static const MemberTable<SimVisProperties>& members();

    explicit SimVisProperties(std::shared_ptr<SimDocument> document)
        : SimClass(document->context()), m_document(std::move(document)) {}

private:
    std::shared_ptr<SimDocument> m_document;
};

} // namespace polozkar::catia::sim
