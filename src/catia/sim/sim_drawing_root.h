#pragma once

#include "catia/sim/sim_object.h"

#include <memory>

namespace polozkar::catia::sim {

class SimDocument;

class SimDrawingRoot : public SimObject {
public:
    SimDrawingRoot(SimState& state, std::shared_ptr<SimDocument> document)
        : SimObject(state), m_document(std::move(document)) {}

    std::string_view typeName() const override { return "DrawingRoot"; }

protected:
    Value dispatch(std::string_view member, CallKind kind, std::span<const Value> args) override;

private:
    std::shared_ptr<SimDocument> m_document;
};

} // namespace polozkar::catia::sim
