#pragma once

#include "catia/com/windows_include.h"
#include "catia/sim/sim_session.h"

#include <atomic>
#include <memory>
#include <vector>

namespace polozkar::catia::test {

// The test automation server's class: "Catia.application" of a simulated session.
// {6E0B3F52-2C1B-4C55-9E0F-5D4B1C9A7A11}; HKLM\Software\Classes\CLSID\... holds its servers.
inline constexpr CLSID testSessionClsid = {
    0x6e0b3f52, 0x2c1b, 0x4c55, {0x9e, 0x0f, 0x5d, 0x4b, 0x1c, 0x9a, 0x7a, 0x11}};

// Creates the application object of a simulated session loaded afresh for each instance, so
// that every test starts from the file's state. The file is the one registered last (value
// "SessionFile" of the class's key): a server still running from an earlier registration then
// serves the current one.
class SessionClassFactory final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_references; } // lives statically
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

    // Whether a client holds the server (LockServer) or any of its objects.
    bool inUse() const;

private:
    // Kept while the server runs: objects handed out must not outlive their session.
    std::vector<std::unique_ptr<sim::SimSession>> m_sessions;
    std::atomic<ULONG> m_references{1};
    std::atomic<long> m_locks{0};
};

} // namespace polozkar::catia::test
