#pragma once

#include "catia/sim/sim_object.h"

namespace polozkar::catia::sim {

struct ProductDef;

// The components of a product occurrence, from 1.
class SimProducts : public SimObject {
public:
    SimProducts(SimState& state, const ProductDef& def) : SimObject(state), m_def(&def) {}

    std::string_view typeName() const override { return "Products"; }

protected:
    Value dispatch(std::string_view member, CallKind kind, std::span<const Value> args) override;

private:
    const ProductDef* m_def;
};

} // namespace polozkar::catia::sim
