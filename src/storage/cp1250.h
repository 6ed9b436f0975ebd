#pragma once

#include <string>
#include <string_view>

namespace polozkar {

// Windows-1250, the code page of the files beside the program.

// Characters outside the code page, and every malformed UTF-8 sequence, become one "?".
std::string utf8ToCp1250(std::string_view utf8);

// The five bytes the code page leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) become the C1
// control characters of the same value, as Windows decodes them, so no byte is lost on the
// way through the program and back.
std::string cp1250ToUtf8(std::string_view bytes);

} // namespace polozkar
