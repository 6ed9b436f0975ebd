#pragma once

#include <cstddef>
#include <string>

namespace polozkar {

// A count of part occurrences as the window shows it: the digits in groups of three parted by
// no-break spaces, then the Czech noun in the form the number takes ("1 díl", "3 díly",
// "12 345 dílů").
std::string occurrenceCountText(std::size_t count);

} // namespace polozkar
