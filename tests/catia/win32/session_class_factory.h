#pragma once

#include "catia/automation/com/windows_include.h"

#include <atomic>

namespace polozkar::catia::test {

// The test automation server's classes. "Catia.application" of a simulated session:
// {6E0B3F52-2C1B-4C55-9E0F-5D4B1C9A7A11}; HKLM\Software\Classes\CLSID\... holds its servers and
// the registered session (values "SessionFile" and "RunningSession").
inline constexpr CLSID testSessionClsid = {
    0x6e0b3f52, 0x2c1b, 0x4c55, {0x9e, 0x0f, 0x5d, 0x4b, 0x1c, 0x9a, 0x7a, 0x11}};
// What a test asks of the running session beyond automation calls (test_session_control.h):
// {6E0B3F52-2C1B-4C55-9E0F-5D4B1C9A7A12}, served by the same servers.
inline constexpr CLSID testSessionControlClsid = {
    0x6e0b3f52, 0x2c1b, 0x4c55, {0x9e, 0x0f, 0x5d, 0x4b, 0x1c, 0x9a, 0x7a, 0x12}};

// Creates the objects of the session registered last, so that a server still running from an
// earlier registration serves the current one. Without a running-session name every
// application object gets a session of its own, loaded afresh, so that every test starts from
// the file's state. With one, all objects of that name share one session for as long as the
// server runs, as the objects of a running CATIA do; the control object needs such a session.
class SessionClassFactory final : public IClassFactory {
public:
    explicit SessionClassFactory(const CLSID& served) : m_served(served) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_references; } // lives statically
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

    // Whether a client holds the server (LockServer) or any of its objects.
    static bool inUse();

private:
    const CLSID m_served;
    std::atomic<ULONG> m_references{1};
    static std::atomic<long> s_locks;
};

} // namespace polozkar::catia::test
