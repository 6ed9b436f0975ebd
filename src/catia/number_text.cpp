#include "catia/number_text.h"

#include <charconv>
#include <cmath>

namespace polozkar::catia {

std::optional<double> readNumberText(std::string_view text) {
    std::size_t b = text.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return std::nullopt;
    std::size_t e = text.find_last_not_of(" \t");
    text = text.substr(b, e - b + 1);
    // from_chars takes no "+" sign and would accept "inf" or "nan": check the shape first.
    if (text.front() == '+')
        text.remove_prefix(1);
    std::size_t i = text.empty() || text.front() != '-' ? 0 : 1;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits)
        return std::nullopt;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E')
            return std::nullopt;
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j == text.size())
            return std::nullopt;
        for (; j < text.size(); ++j)
            if (text[j] < '0' || text[j] > '9')
                return std::nullopt;
    }
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {
template <typename T> std::string shortest(T value) {
    if (value == 0)
        return "0"; // also for -0
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc())
        return "0";
    return std::string(buffer, ptr);
}
} // namespace

std::string numberText(double value) {
    return shortest(value);
}

std::string numberText(float value) {
    return shortest(value);
}

} // namespace polozkar::catia
