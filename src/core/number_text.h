#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace polozkar {

// The one number syntax: an optional sign, digits with at most one decimal separator (".",
// whatever the regional settings, where no other is named below), and an optional exponent,
// E or D followed by an optional sign and digits.

// The leading-number reading of a typed text: blanks, tabs and line feeds are skipped wherever
// they stand ("1 5" reads 15); reading stops at the first other character; a text without a
// leading number reads as 0.
double leadingNumber(std::string_view text);

// The leading-number reading of the table parameter text: the first "." or "," is the decimal
// separator (one of them, once), so that a text in the regional form of the read-back text
// reads as one written with ".".
double parameterNumber(std::string_view text);

// A text that is a number as a whole, blanks and tabs around it allowed; anything else, the
// empty text included, gives none. This is how a text is taken as a number where one is due.
std::optional<double> readNumberText(std::string_view text);

// The same with decimalSeparator as the only decimal separator, as automation converts a text
// under the caller's regional settings.
std::optional<double> readNumberText(std::string_view text, std::string_view decimalSeparator);

// Shortest text that reads back as the same number, "." as the decimal point; zero is "0".
std::string shortestNumberText(double value);
std::string shortestNumberText(float value);

} // namespace polozkar
