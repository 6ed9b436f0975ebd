#include "session_class_factory.h"

#include "bridge_dispatch.h"
#include "catia/automation/com/wide_text.h"
#include "catia/sim/sim_session.h"
#include "core/error.h"
#include "test_session_control.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace polozkar::catia::test {

std::atomic<long> SessionClassFactory::s_locks{0};

namespace {

std::wstring registeredValue(const wchar_t* name) {
    wchar_t* guid = nullptr;
    StringFromCLSID(testSessionClsid, &guid);
    const std::wstring key = L"Software\\Classes\\CLSID\\" + std::wstring(guid);
    CoTaskMemFree(guid);
    wchar_t buffer[MAX_PATH * 2];
    DWORD size = sizeof buffer;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_REG_SZ, nullptr, buffer,
                     &size) != ERROR_SUCCESS)
        return {};
    return buffer;
}

// The user's regional decimal separator, under which the session converts texts handed for
// numbers, as the dispatch converts them under the caller's locale before a member runs.
sim::SessionSettings userSettings() {
    wchar_t separator[8] = {};
    sim::SessionSettings settings;
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) > 0)
        settings.decimalSeparator = com::wideToUtf8(separator);
    return settings;
}

// Kept while the server runs: objects handed out must not outlive their session. The
// apartment's one thread serves every creation.
struct Sessions {
    std::vector<std::unique_ptr<sim::SimSession>> all;
    std::map<std::wstring, sim::SimSession*> running;
};

Sessions& sessions() {
    static Sessions kept;
    return kept;
}

// The registered session: the running one of its name, else (for an application object only)
// one of its own. Null when nothing fits.
sim::SimSession* registeredSession(bool mayBeOwn) {
    const std::wstring file = registeredValue(L"SessionFile");
    const std::wstring running = registeredValue(L"RunningSession");
    if (file.empty() || (running.empty() && !mayBeOwn))
        return nullptr;
    Sessions& kept = sessions();
    if (!running.empty())
        if (auto found = kept.running.find(running); found != kept.running.end())
            return found->second;
    kept.all.push_back(sim::SimSession::fromFile(std::filesystem::path(file), userSettings()));
    sim::SimSession* session = kept.all.back().get();
    if (!running.empty())
        kept.running.emplace(running, session);
    return session;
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
        const bool control = IsEqualCLSID(m_served, testSessionControlClsid);
        sim::SimSession* session = registeredSession(!control);
        if (!session)
            return E_FAIL;
        IDispatch* object = BridgeDispatch::expose(
            control ? testSessionControl(*session) : session->createObject("Catia.application"));
        const HRESULT hr = object->QueryInterface(iid, out);
        object->Release();
        return hr;
    } catch (const Error&) {
        return E_FAIL;
    }
}

HRESULT SessionClassFactory::LockServer(BOOL lock) {
    if (lock)
        ++s_locks;
    else
        --s_locks;
    return S_OK;
}

bool SessionClassFactory::inUse() {
    return s_locks.load() > 0 || BridgeDispatch::liveObjects() > 0;
}

} // namespace polozkar::catia::test
