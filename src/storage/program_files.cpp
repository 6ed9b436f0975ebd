#include "storage/program_files.h"

#include "storage/path_text.h"

#include <string>

namespace polozkar {

std::filesystem::path lastListPath(const std::filesystem::path& programDir) {
    return programDir / "list.txt";
}

std::filesystem::path lastListBackupPath(const std::filesystem::path& programDir) {
    return programDir / "list.txt.bak";
}

std::filesystem::path pickListPath(const std::filesystem::path& programDir, std::string_view tag) {
    return programDir / utf8ToPath(std::string(tag) + ".txt");
}

std::filesystem::path tablesFolder(const std::filesystem::path& programDir) {
    return programDir / "Tabulky";
}

} // namespace polozkar
