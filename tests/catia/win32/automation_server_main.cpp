// The test automation server as a local server: COM starts it as
// "catia_test_automation_server.exe -Embedding" for CoCreateInstance of the registered class.
// Every object creation gets a session of its own, loaded from the registered session file, so
// that tests running side by side may share one server. It ends after a minute without any
// client object: ending as soon as the last one goes would race with the next test's start.
#include "session_class_factory.h"

int main() {
    using namespace polozkar;
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 3;
    catia::test::SessionClassFactory factory;
    DWORD cookie = 0;
    if (FAILED(CoRegisterClassObject(catia::test::testSessionClsid, &factory, CLSCTX_LOCAL_SERVER,
                                     REGCLS_MULTIPLEUSE, &cookie))) {
        CoUninitialize();
        return 3;
    }
    // Calls arrive as window messages of the apartment; a timer looks whether clients remain.
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, nullptr);
    int idleTicks = 0;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && message.hwnd == nullptr) {
            idleTicks = factory.inUse() ? 0 : idleTicks + 1;
            if (idleTicks > 600)
                break;
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    KillTimer(nullptr, timer);
    CoRevokeClassObject(cookie);
    CoUninitialize();
    return 0;
}
