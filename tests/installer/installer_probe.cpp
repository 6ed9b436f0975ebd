// What Windows itself reads of an installed program, for the setup test (setup_test.sh):
//   installer_probe version EXE   the exe's version resource: "file A.B.C.D", "product TEXT",
//                                 "name TEXT", "description TEXT", one per line
//   installer_probe shortcut LNK  the program a shortcut starts: its target, "description TEXT"
//   installer_probe icons EXE     how many icons the exe holds
//   installer_probe languages EXE the languages of the exe's resources, one number per line
//   installer_probe wait-running DIR  waits up to 30 s until the program in DIR runs (the mark
//                                 it holds for its whole run)
//   installer_probe wait-ended PREFIX  waits up to 60 s until no process whose image name
//                                 begins with PREFIX (any case) runs
// Lines in UTF-8; exit status 1 with a line on standard error when the file cannot be read.
#include <windows.h>
// windows.h first: the others build on it.
#include "app/running_mark.h"

#include <cstdio>
#include <set>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <string>
#include <tlhelp32.h>

namespace {

void printUtf8(FILE* out, const std::wstring& line) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(n > 0 ? n : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, text.data(), n, nullptr, nullptr);
    std::fprintf(out, "%s\n", text.c_str());
}

int fail(const std::wstring& what) {
    printUtf8(stderr, L"installer_probe: " + what);
    return 1;
}

std::wstring stringValue(const void* info, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040504B0\\") + name;
    if (!VerQueryValueW(info, path.c_str(), &value, &length) || length == 0)
        return L"<none>";
    return static_cast<const wchar_t*>(value);
}

int printVersion(const wchar_t* exe) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(exe, &ignored);
    if (size == 0)
        return fail(std::wstring(L"no version resource in ") + exe);
    std::string info(size, '\0');
    if (!GetFileVersionInfoW(exe, 0, size, info.data()))
        return fail(std::wstring(L"cannot read the version of ") + exe);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) ||
        length < sizeof(VS_FIXEDFILEINFO))
        return fail(std::wstring(L"no fixed version in ") + exe);
    printUtf8(stdout, L"file " + std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
                          std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." +
                          std::to_wstring(HIWORD(fixed->dwFileVersionLS)) + L"." +
                          std::to_wstring(LOWORD(fixed->dwFileVersionLS)));
    printUtf8(stdout, L"product " + stringValue(info.data(), L"ProductVersion"));
    printUtf8(stdout, L"name " + stringValue(info.data(), L"ProductName"));
    printUtf8(stdout, L"description " + stringValue(info.data(), L"FileDescription"));
    return 0;
}

int printShortcutTarget(const wchar_t* link) {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return fail(L"COM does not start");
    IShellLinkW* shortcut = nullptr;
    IPersistFile* file = nullptr;
    wchar_t target[MAX_PATH] = {};
    wchar_t description[INFOTIPSIZE] = {};
    const bool read =
        SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&shortcut))) &&
        SUCCEEDED(shortcut->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
        SUCCEEDED(file->Load(link, STGM_READ)) &&
        SUCCEEDED(shortcut->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
        SUCCEEDED(shortcut->GetDescription(description, INFOTIPSIZE));
    if (file)
        file->Release();
    if (shortcut)
        shortcut->Release();
    CoUninitialize();
    if (!read)
        return fail(std::wstring(L"cannot read the shortcut ") + link);
    printUtf8(stdout, target);
    printUtf8(stdout, std::wstring(L"description ") + description);
    return 0;
}

int printIconCount(const wchar_t* exe) {
    const UINT count = ExtractIconExW(exe, -1, nullptr, nullptr, 0);
    if (count == UINT_MAX)
        return fail(std::wstring(L"cannot read the icons of ") + exe);
    printUtf8(stdout, std::to_wstring(count));
    return 0;
}

BOOL CALLBACK addLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR languages) {
    reinterpret_cast<std::set<WORD>*>(languages)->insert(language);
    return TRUE;
}

BOOL CALLBACK addNameLanguages(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR languages) {
    EnumResourceLanguagesW(module, type, name, addLanguage, languages);
    return TRUE;
}

BOOL CALLBACK addTypeLanguages(HMODULE module, LPWSTR type, LONG_PTR languages) {
    EnumResourceNamesW(module, type, addNameLanguages, languages);
    return TRUE;
}

int printResourceLanguages(const wchar_t* exe) {
    HMODULE module = LoadLibraryExW(exe, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr)
        return fail(std::wstring(L"cannot read the resources of ") + exe);
    std::set<WORD> languages;
    EnumResourceTypesW(module, addTypeLanguages, reinterpret_cast<LONG_PTR>(&languages));
    FreeLibrary(module);
    for (const WORD language : languages)
        printUtf8(stdout, std::to_wstring(language));
    return 0;
}

bool anyProcessNamed(const std::wstring& prefix) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry))
        found =
            CompareStringOrdinal(entry.szExeFile, static_cast<int>(prefix.size()), prefix.c_str(),
                                 static_cast<int>(prefix.size()), TRUE) == CSTR_EQUAL;
    CloseHandle(snapshot);
    return found;
}

int waitUntilEnded(const wchar_t* prefix) {
    for (int tries = 0; tries < 600; ++tries) {
        if (!anyProcessNamed(prefix))
            return 0;
        Sleep(100);
    }
    return fail(std::wstring(L"a program ") + prefix + L"* still runs");
}

int waitUntilRunning(const wchar_t* dir) {
    const std::wstring name = polozkar::app::runningMarkName(dir);
    for (int tries = 0; tries < 300; ++tries) {
        if (HANDLE mark = OpenMutexW(SYNCHRONIZE, FALSE, name.c_str())) {
            CloseHandle(mark);
            return 0;
        }
        Sleep(100);
    }
    return fail(L"the program in " + std::wstring(dir) + L" does not run");
}

} // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc != 3)
        return fail(L"usage: installer_probe version EXE | shortcut LNK | icons EXE | "
                    L"languages EXE | wait-running DIR | wait-ended PREFIX");
    const std::wstring what = argv[1];
    if (what == L"version")
        return printVersion(argv[2]);
    if (what == L"shortcut")
        return printShortcutTarget(argv[2]);
    if (what == L"icons")
        return printIconCount(argv[2]);
    if (what == L"languages")
        return printResourceLanguages(argv[2]);
    if (what == L"wait-running")
        return waitUntilRunning(argv[2]);
    if (what == L"wait-ended")
        return waitUntilEnded(argv[2]);
    return fail(L"unknown question " + what);
}
