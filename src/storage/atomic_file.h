#pragma once

#include <filesystem>
#include <string_view>

namespace polozkar {

// Writes the whole file or nothing: the bytes go to a new file in the target's folder,
// which replaces the target only once it is complete and on the disk. On a failure the
// target keeps its old content, no temporary file is left, and polozkar::Error names the
// target (70 access denied, 76 folder missing, 61 disk full, 75 a write-protected target or
// any other failure). A target the user may not write is left alone, although the system
// might let the new file replace it.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// The one rule for every file of the program: a file without its owner's write right (or
// with Windows' read-only attribute) is not rewritten, also for a user such as root whom the
// system lets write anything. Throws the error writeFileAtomically gives such a target.
void refuseWriteProtected(const std::filesystem::path& target);

} // namespace polozkar
