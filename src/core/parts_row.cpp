#include "core/parts_row.h"

namespace polozkar {

std::string formatPosition(long long n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

} // namespace polozkar
