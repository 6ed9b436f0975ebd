// What Windows itself reads of an installed program, for the setup test (setup_test.sh):
//   installer_probe version EXE   the exe's version resource: "file A.B.C.D", "product TEXT",
//                                 "name TEXT", "description TEXT", one per line
//   installer_probe shortcut LNK  the program a shortcut starts
// Lines in UTF-8; exit status 1 with a line on standard error when the file cannot be read.
#include <windows.h>
// windows.h first: the others build on it.
#include <cstdio>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <string>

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
    const bool read =
        SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&shortcut))) &&
        SUCCEEDED(shortcut->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
        SUCCEEDED(file->Load(link, STGM_READ)) &&
        SUCCEEDED(shortcut->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH));
    if (file)
        file->Release();
    if (shortcut)
        shortcut->Release();
    CoUninitialize();
    if (!read)
        return fail(std::wstring(L"cannot read the shortcut ") + link);
    printUtf8(stdout, target);
    return 0;
}

} // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc != 3)
        return fail(L"usage: installer_probe version EXE | shortcut LNK");
    const std::wstring what = argv[1];
    if (what == L"version")
        return printVersion(argv[2]);
    if (what == L"shortcut")
        return printShortcutTarget(argv[2]);
    return fail(L"unknown question " + what);
}
