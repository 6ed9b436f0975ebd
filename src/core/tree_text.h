#pragma once

#include <string>
#include <string_view>

namespace polozkar {

// Separator between the names of a full path and between the parts of an assembly key.
inline constexpr std::string_view kPathSeparator = "|||||";

// The tree text shown at start-up: 32 lines, beginning and ending with CR LF.
const std::string& sampleTreeText();

// Appends one line the way the walk does: CR LF, then the line.
inline void zapsat(std::string& treeText, std::string_view line) {
    treeText += "\r\n";
    treeText += line;
}

// Own key of an assembly line: parent key, "|||||", name, "*", ordinal, "*".
std::string assemblyKey(std::string_view parentKey, std::string_view name, long long ordinal);

// The same in place: turns the parent key into the assembly's own key (the walk keeps one key
// and cuts it back on the way up).
void appendAssemblyKey(std::string& parentKey, std::string_view name, long long ordinal);

} // namespace polozkar
