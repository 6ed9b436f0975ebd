#pragma once

#include "catia/automation/dispatch.h"

#include <string>
#include <vector>

namespace polozkar::catia::sim {

// One automation call made on the simulated session, as it arrived.
struct CallRecord {
    std::string object; // the class name of the called object ("DrawingTable", ...)
    std::string member; // as the caller spelled it
    CallKind kind = CallKind::Method;
    std::vector<std::string> args; // each argument rendered (Value::render)

    // "DrawingTable.SetCellString(2, 1, "x")", "Product.PartNumber", "DrawingSheet.Name = 5".
    std::string text() const;
};

} // namespace polozkar::catia::sim
