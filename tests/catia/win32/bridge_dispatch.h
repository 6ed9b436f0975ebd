#pragma once

#include "catia/automation/com/windows_include.h"
#include "catia/automation/object.h"

#include <atomic>

namespace polozkar::catia::test {

// What the session's objects were asked, each call a round trip from a client of another
// process.
struct RoundTrips {
    long invokes = 0;
    long lookups = 0; // GetIDsOfNames
};

// The test automation server's objects: each automation object of the simulated session
// exposed through IDispatch. A member's DISPID depends on its name and its object's type only,
// as a type library's do; Invoke reaches the object by late binding, and the session compares
// names ignoring letter case. The same simulated object always gives the same IDispatch, as
// COM servers do.
class BridgeDispatch final : public IDispatch {
public:
    // The IDispatch of object (one reference for the caller); null for Nothing.
    static IDispatch* expose(const Object& object);
    // The object behind one of this server's IDispatch pointers; error 13 for a foreign one.
    static Object objectOf(IDispatch* dispatch);

    // The calls counted since the last time.
    static RoundTrips takeRoundTrips();

    // How many bridge objects live (the local server ends when the last one goes).
    static long liveObjects() { return s_live.load(); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* info,
                                     UINT* argumentError) override;

private:
    explicit BridgeDispatch(Object object);
    ~BridgeDispatch();

    Object m_object;
    std::atomic<ULONG> m_references{1};
    static std::atomic<long> s_live;
};

} // namespace polozkar::catia::test
