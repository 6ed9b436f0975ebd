#pragma once

#include "catia/sim/call_tracker.h"
#include "catia/sim/product_catalog.h"
#include "catia/sim/sim_document.h"

#include <memory>
#include <string>
#include <vector>

namespace polozkar::catia::sim {

// Everything a simulated session holds.
struct SimState {
    std::vector<std::string> windows;
    ProductCatalog catalog;
    std::vector<std::shared_ptr<SimDocument>> documents;
    std::shared_ptr<SimDocument> active;
    CallTracker tracker;
};

} // namespace polozkar::catia::sim
