#include "core/text_util.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace polozkar {

namespace {
std::string_view trimAny(std::string_view s, std::string_view chars) {
    std::size_t b = s.find_first_not_of(chars);
    if (b == std::string_view::npos)
        return {};
    std::size_t e = s.find_last_not_of(chars);
    return s.substr(b, e - b + 1);
}
} // namespace

std::string_view trimSpaces(std::string_view s) {
    return trimAny(s, " ");
}

std::string_view trimBlanks(std::string_view s) {
    return trimAny(s, " \t");
}

void splitInto(std::string_view s, std::string_view sep, std::vector<std::string_view>& out) {
    out.clear();
    std::size_t start = 0;
    while (true) {
        // The one-character search goes straight to memchr; tree texts are split at every TAB.
        std::size_t at = sep.size() == 1 ? s.find(sep.front(), start) : s.find(sep, start);
        if (at == std::string_view::npos) {
            out.push_back(s.substr(start));
            return;
        }
        out.push_back(s.substr(start, at - start));
        start = at + sep.size();
    }
}

std::vector<std::string_view> splitView(std::string_view s, std::string_view sep) {
    std::vector<std::string_view> out;
    splitInto(s, sep, out);
    return out;
}

namespace {
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}
} // namespace

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && equalNoCase(s.substr(0, prefix.size()), prefix);
}

bool containsNoCase(std::string_view s, std::string_view needle) {
    if (needle.size() > s.size())
        return false;
    for (std::size_t i = 0; i + needle.size() <= s.size(); ++i)
        if (equalNoCase(s.substr(i, needle.size()), needle))
            return true;
    return false;
}

double leadingNumber(std::string_view s) {
    std::string clean;
    clean.reserve(s.size());
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n')
            clean += c;
    std::size_t i = 0;
    std::string number;
    // from_chars takes no "+", so a plus sign is skipped rather than copied.
    if (i < clean.size() && (clean[i] == '+' || clean[i] == '-')) {
        if (clean[i] == '-')
            number += '-';
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < clean.size(); ++i) {
        char c = clean[i];
        if (c >= '0' && c <= '9') {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    if (i < clean.size() &&
        (clean[i] == 'E' || clean[i] == 'e' || clean[i] == 'D' || clean[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < clean.size() && (clean[j] == '+' || clean[j] == '-'))
            exponent += clean[j++];
        bool expDigits = false;
        for (; j < clean.size() && clean[j] >= '0' && clean[j] <= '9'; ++j) {
            exponent += clean[j];
            expDigits = true;
        }
        if (expDigits)
            number += exponent;
    }
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range)
        return std::strtod(number.c_str(), nullptr);
    return value;
}

std::string formatNumber(double value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc())
        return "0";
    return std::string(buffer, ptr);
}

} // namespace polozkar
