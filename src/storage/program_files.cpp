#include "storage/program_files.h"

#include "storage/atomic_file.h"
#include "storage/native_file.h"
#include "storage/path_text.h"

#include <string>

namespace polozkar {

std::filesystem::path lastListPath(const std::filesystem::path& programDir) {
    return programDir / "list.txt";
}

std::filesystem::path lastListBackupPath(const std::filesystem::path& programDir) {
    return programDir / "list.txt.bak";
}

std::filesystem::path backupPath(const std::filesystem::path& file) {
    return file.parent_path() / utf8ToPath(pathToUtf8(file.filename()) + ".bak");
}

std::filesystem::path pickListPath(const std::filesystem::path& programDir, std::string_view tag) {
    return programDir / utf8ToPath(std::string(tag) + ".txt");
}

std::filesystem::path tablesFolder(const std::filesystem::path& programDir) {
    return programDir / "Tabulky";
}

std::filesystem::path madeTablesFolder(const std::filesystem::path& programDir) {
    std::filesystem::path folder = tablesFolder(programDir);
    std::error_code ec;
    // A program folder without its owner's write right gets nothing new, also from root.
    if (!std::filesystem::exists(folder, ec) && !folderWriteProtected(programDir))
        std::filesystem::create_directory(folder, ec);
    return folder;
}

} // namespace polozkar
