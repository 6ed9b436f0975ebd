#include "core/regional_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace polozkar {

namespace {

// A decimal d1.d2d3...dn x 10^exponent with at most 15 digits; digits "0" for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

constexpr int SignificantDigits = 15;

Decimal toDecimal(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", SignificantDigits - 1, value);
    // "-d.dddddddddddddde+XX"
    std::string_view text(buffer);
    Decimal d;
    if (text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    std::size_t e = text.find('e');
    d.digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, e - 2));
    d.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits == "0")
        d = Decimal{false, "0", 0};
    return d;
}

// Keeps the digits down to the 10^-places place, a half going to the even neighbour.
Decimal rounded(Decimal d, int places) {
    int keep = d.exponent + places + 1; // digits at or above the last kept place
    if (keep >= static_cast<int>(d.digits.size()))
        return d;
    if (keep < 0)
        return Decimal{false, "0", 0};
    char first = d.digits[keep];
    bool moreAfter = d.digits.find_first_not_of('0', keep + 1) != std::string::npos;
    bool lastOdd = keep > 0 && (d.digits[keep - 1] - '0') % 2 == 1;
    bool up = first > '5' || (first == '5' && (moreAfter || lastOdd));
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        return Decimal{false, "0", 0};
    return d;
}

std::string format(const Decimal& d, std::string_view separator) {
    std::string out = d.negative ? "-" : "";
    const std::string& digits = d.digits;
    if (digits == "0")
        return "0";
    if (d.exponent >= SignificantDigits || d.exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += separator;
            out += digits.substr(1);
        }
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+',
                      std::abs(d.exponent));
        return out + exponent;
    }
    if (d.exponent < 0) {
        out += "0";
        out += separator;
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        return out + digits;
    }
    std::size_t whole = static_cast<std::size_t>(d.exponent) + 1;
    if (digits.size() <= whole) {
        out += digits;
        out.append(whole - digits.size(), '0');
        return out;
    }
    out += digits.substr(0, whole);
    out += separator;
    return out + digits.substr(whole);
}

std::string nonFinite(double value) {
    return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
}

} // namespace

std::string regionalNumber(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value))
        return nonFinite(value);
    return format(toDecimal(value), decimalSeparator);
}

std::string regionalNumberRounded(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value))
        return nonFinite(value);
    return format(rounded(toDecimal(value), 2), decimalSeparator);
}

} // namespace polozkar
