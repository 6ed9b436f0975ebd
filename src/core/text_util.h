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

// ASCII letter case folded comparisons; other bytes compare exactly.
bool equalsNoCase(std::string_view a, std::string_view b);
bool startsWithNoCase(std::string_view s, std::string_view prefix);
bool containsNoCase(std::string_view s, std::string_view needle);
// The copy that equalsNoCase treats as the same text: A-Z lowered, other bytes kept. For keys of
// case-folded lookups.
std::string lowerAscii(std::string_view s);

} // namespace polozkar
