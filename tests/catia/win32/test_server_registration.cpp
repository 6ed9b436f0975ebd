#include "test_server_registration.h"

#include "catia/automation/com/windows_include.h"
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

std::wstring guidText(const CLSID& clsid) {
    wchar_t* guid = nullptr;
    StringFromCLSID(clsid, &guid);
    const std::wstring text = guid;
    CoTaskMemFree(guid);
    return text;
}

const std::wstring classes = L"Software\\Classes\\";

void registerClass(std::wstring_view progId, const CLSID& clsid, const wchar_t* description,
                   const std::filesystem::path& folder) {
    const std::wstring key = classes + L"CLSID\\" + guidText(clsid);
    setValue(classes + std::wstring(progId) + L"\\CLSID", nullptr, guidText(clsid));
    setValue(key, nullptr, description);
    setValue(key + L"\\LocalServer32", nullptr,
             L"\"" + (folder / L"catia_test_automation_server.exe").wstring() + L"\"");
    setValue(key + L"\\InprocServer32", nullptr,
             (folder / L"catia_test_automation_inproc.dll").wstring());
    setValue(key + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
}

} // namespace

void registerTestServer(std::wstring_view progId, const std::filesystem::path& sessionFile,
                        const std::filesystem::path& serverFolder,
                        std::wstring_view runningSession) {
    const std::filesystem::path folder =
        serverFolder.empty() ? testFolder()
                             : std::filesystem::absolute(serverFolder).make_preferred();
    registerClass(progId, testSessionClsid, L"polozkar test automation server", folder);
    registerClass(testSessionControlProgId, testSessionControlClsid,
                  L"polozkar test session control", folder);
    const std::wstring key = classes + L"CLSID\\" + guidText(testSessionClsid);
    setValue(key, L"SessionFile",
             std::filesystem::absolute(sessionFile).make_preferred().wstring());
    setValue(key, L"RunningSession", std::wstring(runningSession));
}

} // namespace polozkar::catia::test
