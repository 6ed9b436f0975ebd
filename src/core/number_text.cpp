#include "core/number_text.h"

#include "core/text_util.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace polozkar {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

struct NumberStart {
    double value = 0.0;
    std::size_t length = 0; // characters of the text the number takes
};

using Separators = std::initializer_list<std::string_view>;

// The number the text begins with, the first of the separators met taken as the decimal
// separator; blanks are not skipped here.
std::optional<NumberStart> numberAtStart(std::string_view text, Separators separators) {
    // from_chars takes neither "+" nor "D", so the number is copied in the form it takes.
    std::string number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            number += '-';
        ++i;
    }
    bool digits = false;
    bool point = false;
    while (i < text.size()) {
        if (isDigit(text[i])) {
            digits = true;
            number += text[i++];
            continue;
        }
        const std::string_view rest = text.substr(i);
        auto separator =
            std::find_if(separators.begin(), separators.end(),
                         [&](std::string_view s) { return !s.empty() && rest.starts_with(s); });
        if (point || separator == separators.end())
            break;
        point = true;
        number += '.';
        i += separator->size();
    }
    if (!digits)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponent += text[j++];
        std::size_t firstDigit = j;
        for (; j < text.size() && isDigit(text[j]); ++j)
            exponent += text[j];
        if (j > firstDigit) {
            number += exponent;
            i = j;
        }
    }
    NumberStart start;
    start.length = i;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), start.value);
    (void)ptr;
    // Beyond the range of a double: infinity, or zero for a number too small.
    if (ec == std::errc::result_out_of_range)
        start.value = std::strtod(number.c_str(), nullptr);
    return start;
}

template <typename T> std::string shortest(T value) {
    if (value == 0)
        return "0"; // also for -0
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc())
        return "0";
    return std::string(buffer, ptr);
}

double leadingNumberOf(std::string_view text, Separators separators) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            clean += c;
    std::optional<NumberStart> start = numberAtStart(clean, separators);
    return start ? start->value : 0.0;
}

} // namespace

double leadingNumber(std::string_view text) {
    return leadingNumberOf(text, {"."});
}

double parameterNumber(std::string_view text) {
    return leadingNumberOf(text, {".", ","});
}

std::optional<double> readNumberText(std::string_view text) {
    return readNumberText(text, ".");
}

std::optional<double> readNumberText(std::string_view text, std::string_view decimalSeparator) {
    text = trimBlanks(text);
    std::optional<NumberStart> start = numberAtStart(text, {decimalSeparator});
    if (!start || start->length != text.size() || !std::isfinite(start->value))
        return std::nullopt;
    return start->value;
}

std::string shortestNumberText(double value) {
    return shortest(value);
}

std::string shortestNumberText(float value) {
    return shortest(value);
}

} // namespace polozkar
