#pragma once

#include "catia/sim/call_tracker.h"
#include "catia/sim/product_catalog.h"

#include <cstdint>
#include <memory>
#include <string>

namespace polozkar::catia::sim {

// What every simulated object of a session shares and keeps alive: the call bookkeeping and
// the product definitions. It holds no object, so objects may hold it without a cycle.
struct SimContext {
    CallTracker tracker;
    // Counts the calls that may change the state (every put, every method but Item), so that
    // what is derived from the state knows when to derive it again.
    std::uint64_t changes = 0;
    ProductCatalog catalog;
    // A text handed for a number converts under this separator alone, as automation converts
    // it under the regional settings of the program that calls.
    std::string decimalSeparator = ".";
    // The session state that owns every object; handles share its ownership.
    std::weak_ptr<void> root;
};

} // namespace polozkar::catia::sim
