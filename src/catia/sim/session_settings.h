#pragma once

#include <string>

namespace polozkar::catia::sim {

// What a simulated session takes from the system the program runs on.
struct SessionSettings {
    // The regional decimal separator: a text handed for a number converts under it alone, as
    // automation converts it under the caller's regional settings.
    std::string decimalSeparator = ".";
};

} // namespace polozkar::catia::sim
