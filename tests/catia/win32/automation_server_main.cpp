// The test automation server as a local server: COM starts it as
// "catia_test_automation_server.exe -Embedding" for CoCreateInstance of the registered classes
// (session_class_factory.h), and tests running side by side may share one server. It ends after a
// minute without any client object: ending as soon as the last one goes would race with the next
// test's start.
#include "session_class_factory.h"

int main() {
    using namespace polozkar;
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 3;
    using catia::test::SessionClassFactory;
    SessionClassFactory application(catia::test::testSessionClsid);
    SessionClassFactory control(catia::test::testSessionControlClsid);
    DWORD cookies[2] = {};
    if (FAILED(CoRegisterClassObject(catia::test::testSessionClsid, &application,
                                     CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookies[0])) ||
        FAILED(CoRegisterClassObject(catia::test::testSessionControlClsid, &control,
                                     CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookies[1]))) {
        CoUninitialize();
        return 3;
    }
    // Calls arrive as window messages of the apartment; a timer looks whether clients remain.
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, nullptr);
    int idleTicks = 0;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && message.hwnd == nullptr) {
            idleTicks = SessionClassFactory::inUse() ? 0 : idleTicks + 1;
            if (idleTicks > 600)
                break;
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    KillTimer(nullptr, timer);
    CoRevokeClassObject(cookies[0]);
    CoRevokeClassObject(cookies[1]);
    CoUninitialize();
    return 0;
}
