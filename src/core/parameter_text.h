#pragma once

#include <string>

namespace polozkar {

// The default table parameter text: twelve lines, each ended by CR LF.
const std::string& defaultParameterText();

} // namespace polozkar
