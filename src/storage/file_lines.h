#pragma once

#include <string_view>
#include <vector>

namespace polozkar {

// The lines of a file's text. A line ends at CR LF or at a lone CR; a lone LF belongs to the
// line. The last line needs no line end, and nothing after the last line end is a line.
std::vector<std::string_view> splitFileLines(std::string_view text);

} // namespace polozkar
