#include "test_server_registration.h"

#include "catia/com/windows_include.h"
#include "core/error.h"
#include "session_class_factory.h"

#include <string>

namespace polozkar::catia::test {

namespace {

void setValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    HKEY handle = nullptr;
    LSTATUS status = RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                     nullptr, &handle, nullptr);
    if (status == ERROR_SUCCESS) {
        status =
            RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(handle);
    }
    if (status != ERROR_SUCCESS)
        throw Error(errc::PermissionDenied, "registry key cannot be written");
}

std::filesystem::path testFolder() {
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return std::filesystem::path(std::wstring(buffer, length)).parent_path();
}

} // namespace

void registerTestServer(std::wstring_view progId, const std::filesystem::path& sessionFile,
                        const std::filesystem::path& serverFolder) {
    wchar_t* guid = nullptr;
    StringFromCLSID(testSessionClsid, &guid);
    const std::wstring clsid = guid;
    CoTaskMemFree(guid);
    const std::wstring classes = L"Software\\Classes\\";
    const std::filesystem::path folder =
        serverFolder.empty() ? testFolder()
                             : std::filesystem::absolute(serverFolder).make_preferred();
    const std::wstring session = std::filesystem::absolute(sessionFile).make_preferred().wstring();

    setValue(classes + std::wstring(progId) + L"\\CLSID", nullptr, clsid);
    setValue(classes + L"CLSID\\" + clsid, nullptr, L"polozkar test automation server");
    setValue(classes + L"CLSID\\" + clsid + L"\\LocalServer32", nullptr,
             L"\"" + (folder / L"catia_test_automation_server.exe").wstring() + L"\"");
    const std::wstring inproc = classes + L"CLSID\\" + clsid + L"\\InprocServer32";
    setValue(inproc, nullptr, (folder / L"catia_test_automation_inproc.dll").wstring());
    setValue(inproc, L"ThreadingModel", L"Apartment");
    setValue(classes + L"CLSID\\" + clsid, L"SessionFile", session);
}

} // namespace polozkar::catia::test
