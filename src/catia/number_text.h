#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace polozkar::catia {

// A text that is a whole decimal number with "." as the decimal point (blanks around it
// allowed, an optional sign and exponent); anything else, the empty text included, gives none.
// This is how an automation value of text kind becomes a number.
std::optional<double> readNumberText(std::string_view text);

// Shortest text that reads back as the same number, "." as the decimal point.
std::string numberText(double value);
std::string numberText(float value);

} // namespace polozkar::catia
