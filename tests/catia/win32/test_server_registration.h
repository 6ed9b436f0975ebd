#pragma once

#include <filesystem>
#include <string_view>

namespace polozkar::catia::test {

// Registers the test automation server as the class progId in HKLM\Software\Classes (Wine
// does not look into the user's classes), and its control class as "polozkar.TestSession": as a
// local server (catia_test_automation_server.exe) and in-process
// (catia_test_automation_inproc.dll), both in serverFolder (default: beside the running program)
// and both serving sessionFile. Without a runningSession name every application object gets a
// session of its own; with one, all objects share the session of that name while the server
// runs (session_class_factory.h). Registering again with the same arguments changes nothing, so
// tests running side by side may do it. Throws polozkar::Error when the registry refuses.
void registerTestServer(std::wstring_view progId, const std::filesystem::path& sessionFile,
                        const std::filesystem::path& serverFolder = {},
                        std::wstring_view runningSession = {});

inline constexpr wchar_t testSessionControlProgId[] = L"polozkar.TestSession";

} // namespace polozkar::catia::test
