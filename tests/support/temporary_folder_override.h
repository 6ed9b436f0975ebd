#pragma once

#include <filesystem>
#include <optional>

namespace polozkar::test {

// Points the temporary folder (std::filesystem::temp_directory_path) elsewhere while it lives
// (the variable the system reads: posix/ and win32/).
class TemporaryFolderOverride {
public:
    explicit TemporaryFolderOverride(const std::filesystem::path& folder);
    ~TemporaryFolderOverride();
    TemporaryFolderOverride(const TemporaryFolderOverride&) = delete;
    TemporaryFolderOverride& operator=(const TemporaryFolderOverride&) = delete;

private:
    std::optional<std::filesystem::path::string_type> m_old;
};

} // namespace polozkar::test
