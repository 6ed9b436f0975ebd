#include "catia/automation/com/com_apartment.h"

#include "catia/automation/automation_errors.h"
#include "catia/automation/com/com_error.h"
#include "catia/automation/com/windows_include.h"

namespace polozkar::catia::com {

std::shared_ptr<ComApartment> ComApartment::acquire() {
    // Each thread enters an apartment of its own: the command runner's, and the window's where
    // the simulated session is read through COM beside the commands.
    thread_local std::weak_ptr<ComApartment> current;
    if (std::shared_ptr<ComApartment> apartment = current.lock())
        return apartment;
    // S_FALSE when the thread is in an apartment already (Qt initialises OLE for drag and
    // drop); that counts too and is balanced the same way.
    const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    if (FAILED(hr))
        throwCannotCreate("Catia.application", "COM nelze inicializovat: " + systemMessage(hr));
    std::shared_ptr<ComApartment> apartment(new ComApartment);
    current = apartment;
    return apartment;
}

ComApartment::~ComApartment() {
    CoUninitialize();
}

} // namespace polozkar::catia::com
