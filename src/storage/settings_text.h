#pragma once

#include <string_view>

namespace polozkar {

// Whether a file's bytes can be a settings file (INI text: "[section]", "key=value", blank
// lines, comments after ";" or "#"). Not one: bytes holding NUL, or lines of which none is a
// section or a key while some are neither blank nor a comment (a text, a table file).
// Such a file is not the program's to rewrite.
bool isSettingsText(std::string_view bytes);

} // namespace polozkar
