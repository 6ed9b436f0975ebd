#pragma once

#include "catia/sim/sim_object.h"

namespace polozkar::catia::sim {

struct ProductDef;

// One occurrence of a product: a handle over its shared definition.
class SimProduct : public SimObject {
public:
    SimProduct(SimState& state, const ProductDef& def) : SimObject(state), m_def(&def) {}

    std::string_view typeName() const override { return "Product"; }

protected:
    Value dispatch(std::string_view member, CallKind kind, std::span<const Value> args) override;

private:
    const ProductDef* m_def;
};

} // namespace polozkar::catia::sim
