#include "session_class_factory.h"

#include "bridge_dispatch.h"
#include "core/error.h"

#include <filesystem>
#include <string>

namespace polozkar::catia::test {

namespace {

std::wstring registeredSessionFile() {
    wchar_t* guid = nullptr;
    StringFromCLSID(testSessionClsid, &guid);
    const std::wstring key = L"Software\\Classes\\CLSID\\" + std::wstring(guid);
    CoTaskMemFree(guid);
    wchar_t buffer[MAX_PATH * 2];
    DWORD size = sizeof buffer;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), L"SessionFile", RRF_RT_REG_SZ, nullptr,
                     buffer, &size) != ERROR_SUCCESS)
        return {};
    return buffer;
}

} // namespace

HRESULT SessionClassFactory::QueryInterface(REFIID iid, void** out) {
    if (!out)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
        *out = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT SessionClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** out) {
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    try {
        const std::wstring file = registeredSessionFile();
        if (file.empty())
            return E_FAIL;
        auto session = sim::SimSession::fromFile(std::filesystem::path(file));
        IDispatch* application = BridgeDispatch::expose(session->createObject("Catia.application"));
        m_sessions.push_back(std::move(session));
        const HRESULT hr = application->QueryInterface(iid, out);
        application->Release();
        return hr;
    } catch (const Error&) {
        return E_FAIL;
    }
}

HRESULT SessionClassFactory::LockServer(BOOL lock) {
    if (lock)
        ++m_locks;
    else
        --m_locks;
    return S_OK;
}

bool SessionClassFactory::inUse() const {
    return m_locks.load() > 0 || BridgeDispatch::liveObjects() > 0;
}

} // namespace polozkar::catia::test
