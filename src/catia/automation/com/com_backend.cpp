#include "catia/automation/com/com_backend.h"

#include "catia/automation/automation_errors.h"
#include "catia/automation/com/com_apartment.h"
#include "catia/automation/com/com_dispatch.h"
#include "catia/automation/com/com_error.h"
#include "catia/automation/com/wide_text.h"

#include <cstdio>
#include <string>
#include <thread>

namespace polozkar::catia::com {

namespace {

std::string startFailure(HRESULT hr) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(hr));
    std::string why = systemMessage(hr);
    return (why.empty() ? std::string("server automatizace se nespustil") : why) + ", " + code;
}

// The IDispatch of the class's object registered as running, or null when none is.
IDispatch* runningObject(const CLSID& clsid) {
    IUnknown* unknown = nullptr;
    if (FAILED(GetActiveObject(clsid, nullptr, &unknown)) || !unknown)
        return nullptr;
    IDispatch* dispatch = nullptr;
    if (FAILED(unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))))
        dispatch = nullptr;
    unknown->Release();
    return dispatch;
}

class ComBackend : public AutomationBackend {
public:
    explicit ComBackend(ComServer server) : m_server(server) {}

    Object createObject(std::string_view progId) override {
        // Objects belong to the apartment of the thread that made them.
        if (!m_context || m_contextThread != std::this_thread::get_id()) {
            m_context = std::make_shared<ComContext>(ComContext{ComApartment::acquire(), {}});
            m_contextThread = std::this_thread::get_id();
        }
        const std::wstring name = utf8ToWide(progId);
        CLSID clsid{};
        if (FAILED(CLSIDFromProgID(name.c_str(), &clsid)))
            throwCannotCreate(progId, "trida neni registrovana");
        // Join the running application first, as GetObject(, class) does; start one only
        // when none runs.
        IDispatch* dispatch = runningObject(clsid);
        if (!dispatch) {
            const DWORD context =
                m_server == ComServer::Local ? CLSCTX_LOCAL_SERVER : CLSCTX_INPROC_SERVER;
            const HRESULT hr = CoCreateInstance(clsid, nullptr, context, IID_IDispatch,
                                                reinterpret_cast<void**>(&dispatch));
            if (FAILED(hr) || !dispatch)
                throwCannotCreate(progId, startFailure(hr));
        }
        Object object = ComDispatch::wrap(m_context, dispatch);
        dispatch->Release();
        return object;
    }

    void leaveThread() override {
        if (m_contextThread == std::this_thread::get_id())
            m_context.reset();
    }

private:
    ComServer m_server;
    std::shared_ptr<ComContext> m_context;
    std::thread::id m_contextThread;
};

} // namespace

std::unique_ptr<AutomationBackend> createComBackend(ComServer server) {
    return std::make_unique<ComBackend>(server);
}

} // namespace polozkar::catia::com
