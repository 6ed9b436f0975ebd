// The setting "export" on Windows lives under the current user's key
// "Software\VB and VBA Program Settings\Brelak\Mrizkovnik": checked in the registry itself.
#include "ui/settings_store.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace polozkar::ui {
namespace {

const wchar_t* const settingsKey = L"Software\\VB and VBA Program Settings\\Brelak\\Mrizkovnik";

std::wstring registryExport() {
    wchar_t buffer[1024];
    DWORD size = sizeof buffer;
    if (RegGetValueW(HKEY_CURRENT_USER, settingsKey, L"export", RRF_RT_REG_SZ, nullptr, buffer,
                     &size) != ERROR_SUCCESS)
        return L"(missing)";
    return buffer;
}

TEST(SettingsRegistryWin32, ExportIsTheRegistryValue) {
    RegDeleteKeyW(HKEY_CURRENT_USER, settingsKey);
    {
        SettingsStore store;
        store.writeExport(QString::fromUtf8("100;100\r\nNázev"));
    }
    EXPECT_EQ(registryExport(), L"100;100\r\nN\u00e1zev");

    // A text already under the key is read as it stands.
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, settingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    const std::wstring old = L"stary \u010dlen";
    RegSetValueExW(key, L"export", 0, REG_SZ, reinterpret_cast<const BYTE*>(old.c_str()),
                   static_cast<DWORD>((old.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    EXPECT_EQ(SettingsStore().readExport(), QString::fromUtf8("stary člen"));
    RegDeleteKeyW(HKEY_CURRENT_USER, settingsKey);
}

} // namespace
} // namespace polozkar::ui
