#pragma once

#include <string>
#include <string_view>

namespace polozkar::catia::sim {

struct SimState;

// Fills an empty state from session-file text. Errors name the source and the place: the
// line and column of a syntax error, or a path such as documents[0].product.components[2].
void readSession(SimState& state, const std::string& text, std::string_view sourceName);

} // namespace polozkar::catia::sim
