#pragma once

#include <chrono>
#include <functional>

namespace polozkar::catia {

// The time of day as the computer's clock shows it: the time since local midnight.
using MidnightClock = std::function<std::chrono::duration<double>()>;

// The system clock in local time, with fractions of a second.
std::chrono::duration<double> localTimeSinceMidnight();

} // namespace polozkar::catia
