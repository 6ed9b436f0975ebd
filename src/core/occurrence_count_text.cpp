#include "core/occurrence_count_text.h"

namespace polozkar {

std::string occurrenceCountText(std::size_t count) {
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += "\u00a0";
        text += digits[i];
    }
    const char* noun = count == 1 ? " díl" : count >= 2 && count <= 4 ? " díly" : " dílů";
    return text + noun;
}

} // namespace polozkar
