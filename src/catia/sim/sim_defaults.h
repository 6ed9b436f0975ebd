#pragma once

#include <string_view>

namespace polozkar::catia::sim {

// What the simulated session gives objects the session file does not describe in full.
inline constexpr std::string_view kDefaultFontName = "SSS1";
inline constexpr double kDefaultFontSize = 3.5;
inline constexpr double kDefaultRowSize = 10.0;
inline constexpr double kDefaultColumnSize = 20.0;
inline constexpr long long kDefaultTableLineWidth = 1;

} // namespace polozkar::catia::sim
