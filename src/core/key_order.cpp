#include "core/key_order.h"

namespace polozkar {

void markMoveKeys(std::span<std::string> keys, std::size_t moved, std::size_t target,
                  bool landBefore) {
    std::string movedKey = keys[target] + (landBefore ? "1" : "3");
    for (std::string& key : keys)
        key += '2';
    keys[moved] = std::move(movedKey);
}

RowOrigins orderByKeys(std::span<const std::string> keys) {
    // std::string compares by char_traits<char>, which orders bytes as unsigned char.
    return stableOrder(keys.size(),
                       [keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
}

} // namespace polozkar
