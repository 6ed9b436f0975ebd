#pragma once

#include "catia/sim/sim_application.h"
#include "catia/sim/sim_context.h"
#include "catia/sim/sim_document.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar::catia::sim {

// Everything a simulated session holds.
struct SimState {
    std::shared_ptr<SimContext> context = std::make_shared<SimContext>();
    std::vector<std::string> windows;
    std::vector<std::shared_ptr<SimDocument>> documents;
    // The documents of the referenced products that name one ("document" under "products"):
    // loaded as parts of the assembly, not open in windows of their own.
    std::vector<std::shared_ptr<SimDocument>> referenceDocuments;
    std::shared_ptr<SimDocument> active;
    Child<SimApplication> application;
    // Application.RefreshDisplay: whether CATIA updates its display after each call.
    bool refreshDisplay = true;

    // Fills an empty state from session-file text. Errors name the source and the place: the
    // line and column of a syntax error, or a path such as documents[0].product.components[2].
    void read(const std::string& text, std::string_view sourceName);
    // The state in the session-file format.
    std::string write() const;
};

} // namespace polozkar::catia::sim
