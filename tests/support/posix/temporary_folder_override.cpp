#include "support/temporary_folder_override.h"

#include <cstdlib>

namespace polozkar::test {

TemporaryFolderOverride::TemporaryFolderOverride(const std::filesystem::path& folder) {
    if (const char* old = std::getenv("TMPDIR"))
        m_old = old;
    setenv("TMPDIR", folder.c_str(), 1);
}

TemporaryFolderOverride::~TemporaryFolderOverride() {
    if (m_old)
        setenv("TMPDIR", m_old->c_str(), 1);
    else
        unsetenv("TMPDIR");
}

} // namespace polozkar::test
