#pragma once

#include "catia/sim/sim_object.h"

#include <memory>

namespace polozkar::catia::sim {

class SimDocument;

// The selection of a document; its elements live in the document.
class SimSelection : public SimObject {
public:
    SimSelection(SimState& state, std::shared_ptr<SimDocument> document)
        : SimObject(state), m_document(std::move(document)) {}

    std::string_view typeName() const override { return "Selection"; }

    // The type name a selected object reports ("DrawingTable", ...); empty when it cannot be
    // selected.
    static std::string_view elementType(const Object& object);

protected:
    Value dispatch(std::string_view member, CallKind kind, std::span<const Value> args) override;

private:
    std::shared_ptr<SimDocument> m_document;
};

} // namespace polozkar::catia::sim
