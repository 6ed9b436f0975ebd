#include "support/temporary_folder_override.h"

#include <cstdlib>

namespace polozkar::test {

TemporaryFolderOverride::TemporaryFolderOverride(const std::filesystem::path& folder) {
    if (const wchar_t* old = _wgetenv(L"TMP"))
        m_old = old;
    _wputenv_s(L"TMP", folder.c_str());
}

TemporaryFolderOverride::~TemporaryFolderOverride() {
    _wputenv_s(L"TMP", m_old ? m_old->c_str() : L"");
}

} // namespace polozkar::test
