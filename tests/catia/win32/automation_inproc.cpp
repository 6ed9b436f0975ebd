// The test automation server in-process: a DLL registered as InprocServer32 of the class. It
// serves simulated sessions of the registered session file.
#include "session_class_factory.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::unique_ptr<polozkar::catia::test::SessionClassFactory> g_factory;

bool loadFactory() {
    if (!g_factory)
        g_factory = std::make_unique<polozkar::catia::test::SessionClassFactory>();
    return true;
}

} // namespace

// Exported through automation_inproc.def: objbase.h declares both already, without dllexport.
STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!IsEqualCLSID(clsid, polozkar::catia::test::testSessionClsid))
        return CLASS_E_CLASSNOTAVAILABLE;
    if (!loadFactory())
        return E_FAIL;
    return g_factory->QueryInterface(iid, out);
}

STDAPI DllCanUnloadNow() {
    // The session stays with the process: objects of it may still be referenced.
    return S_FALSE;
}
