#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace polozkar {

// The one number syntax: an optional sign, digits with at most one "." as the decimal point
// (whatever the regional settings), and an optional exponent, E or D followed by an optional
// sign and digits.

// The leading-number reading of a typed text: blanks, tabs and line feeds are skipped wherever
// they stand ("1 5" reads 15); reading stops at the first other character; a text without a
// leading number reads as 0.
double leadingNumber(std::string_view text);

// A text that is a number as a whole, blanks and tabs around it allowed; anything else, the
// empty text included, gives none. This is how a text is taken as a number where one is due.
std::optional<double> readNumberText(std::string_view text);

// Shortest text that reads back as the same number, "." as the decimal point; zero is "0".
std::string shortestNumberText(double value);
std::string shortestNumberText(float value);

} // namespace polozkar
