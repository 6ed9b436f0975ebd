#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace polozkar {

// Removes leading and trailing space characters only (CR, LF and TAB stay).
std::string_view trimSpaces(std::string_view s);

// Removes leading and trailing spaces and tabs.
std::string_view trimBlanks(std::string_view s);

// Splits at every occurrence of sep, scanning from the left; an empty text gives one empty piece.
std::vector<std::string_view> splitView(std::string_view s, std::string_view sep);
void splitInto(std::string_view s, std::string_view sep, std::vector<std::string_view>& out);

// ASCII letter case folded comparisons.
bool startsWithNoCase(std::string_view s, std::string_view prefix);
bool containsNoCase(std::string_view s, std::string_view needle);

// The one way a number is read from a typed text: blanks, tabs and line feeds are skipped
// wherever they stand, an optional sign, digits with at most one "." and an optional exponent
// (E or D); reading stops at the first other character; no leading number reads as 0.
double leadingNumber(std::string_view s);

// Shortest decimal form of a number ("5", "2.5", "-0.125").
std::string formatNumber(double value);

} // namespace polozkar
