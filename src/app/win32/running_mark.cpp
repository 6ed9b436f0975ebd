#include "app/running_mark.h"

#include <windows.h>

namespace polozkar::app {

std::wstring runningMarkName(const std::wstring& folder) {
    std::wstring path = folder;
    const DWORD size = GetLongPathNameW(folder.c_str(), nullptr, 0);
    if (size > 0) {
        std::wstring longPath(size, L'\0');
        const DWORD length = GetLongPathNameW(folder.c_str(), longPath.data(), size);
        if (length > 0 && length < size)
            path = longPath.substr(0, length);
    }
    if (!path.empty())
        CharLowerBuffW(path.data(), static_cast<DWORD>(path.size()));
    for (wchar_t& c : path)
        if (c == L'\\')
            c = L'/';
    while (!path.empty() && path.back() == L'/')
        path.pop_back();
    return L"Local\\Polozkar " + path;
}

void markRunning() {
    std::wstring exe(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()))) ==
           exe.size())
        exe.resize(exe.size() * 2);
    exe.resize(length);
    const std::size_t slash = exe.find_last_of(L'\\');
    if (length == 0 || slash == std::wstring::npos)
        return;
    // Held until the process ends: Windows closes the handle then, also after a crash.
    CreateMutexW(nullptr, FALSE, runningMarkName(exe.substr(0, slash)).c_str());
}

} // namespace polozkar::app
