// The test automation server in-process: a DLL registered as InprocServer32 of the class. It
// serves simulated sessions of the registered session file.
#include "session_class_factory.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using polozkar::catia::test::SessionClassFactory;
std::unique_ptr<SessionClassFactory> g_application;
std::unique_ptr<SessionClassFactory> g_control;

} // namespace

// Exported through automation_inproc.def: objbase.h declares both already, without dllexport.
STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    if (!out)
        return E_POINTER;
    *out = nullptr;
    std::unique_ptr<SessionClassFactory>* factory = nullptr;
    if (IsEqualCLSID(clsid, polozkar::catia::test::testSessionClsid))
        factory = &g_application;
    else if (IsEqualCLSID(clsid, polozkar::catia::test::testSessionControlClsid))
        factory = &g_control;
    else
        return CLASS_E_CLASSNOTAVAILABLE;
    if (!*factory)
        *factory = std::make_unique<SessionClassFactory>(clsid);
    return (*factory)->QueryInterface(iid, out);
}

STDAPI DllCanUnloadNow() {
    // The session stays with the process: objects of it may still be referenced.
    return S_FALSE;
}
