#pragma once

#include <filesystem>
#include <string_view>

namespace polozkar {

// The files kept in the program folder.

// "list.txt": the parts list of the last run.
std::filesystem::path lastListPath(const std::filesystem::path& programDir);

// "list.txt.bak": the last list as it was before a save that might have lost rows.
std::filesystem::path lastListBackupPath(const std::filesystem::path& programDir);

// The file's name followed by ".bak": a file as it was before the program replaced it.
std::filesystem::path backupPath(const std::filesystem::path& file);

// The pick list of the combo box with this tag ("Material" gives "Material.txt").
std::filesystem::path pickListPath(const std::filesystem::path& programDir, std::string_view tag);

// "Tabulky": where the file dialog for table files starts.
std::filesystem::path tablesFolder(const std::filesystem::path& programDir);

// The same, made first when it is missing (where it cannot be made, the dialog starts
// elsewhere; that is no error).
std::filesystem::path madeTablesFolder(const std::filesystem::path& programDir);

} // namespace polozkar
