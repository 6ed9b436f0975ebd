#pragma once

#include <string>
#include <string_view>

namespace polozkar::catia::com {

// The program keeps UTF-8 inside; COM speaks UTF-16 (BSTR, wide names).
std::wstring utf8ToWide(std::string_view text);
std::string wideToUtf8(std::wstring_view text);

} // namespace polozkar::catia::com
