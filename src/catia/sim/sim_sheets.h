#pragma once

#include "catia/sim/sim_object.h"

#include <memory>

namespace polozkar::catia::sim {

class SimDocument;

// The sheets of a drawing, in the drawing's order.
class SimSheets : public SimObject {
public:
    SimSheets(SimState& state, std::shared_ptr<SimDocument> document)
        : SimObject(state), m_document(std::move(document)) {}

    std::string_view typeName() const override { return "DrawingSheets"; }

protected:
    Value dispatch(std::string_view member, CallKind kind, std::span<const Value> args) override;

private:
    std::shared_ptr<SimDocument> m_document;
};

} // namespace polozkar::catia::sim
