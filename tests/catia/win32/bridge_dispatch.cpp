#include "bridge_dispatch.h"

#include "catia/automation_errors.h"
#include "catia/com/com_error.h"
#include "catia/com/variant_value.h"
#include "catia/com/wide_text.h"
#include "catia/dispatch.h"
#include "core/error.h"

#include <map>
#include <string>
#include <vector>

namespace polozkar::catia::test {

std::atomic<long> BridgeDispatch::s_live{0};

namespace {

// The apartment's one thread serves every call, so plain containers serve.
std::map<const void*, BridgeDispatch*>& exposed() {
    static std::map<const void*, BridgeDispatch*> objects;
    return objects;
}

// Each spelling gets an id of its own, so that the session sees (and logs) a member as this
// caller spelled it, whatever earlier clients of the server asked; the session itself ignores
// letter case.
struct MemberNames {
    std::map<std::string, DISPID> ids; // name as asked -> id
    std::vector<std::string> names;    // id - 1 -> name
};

MemberNames& memberNames() {
    static MemberNames table;
    return table;
}

class ServerBridge : public com::ObjectBridge {
public:
    Object toObject(IDispatch* dispatch) override {
        return dispatch ? BridgeDispatch::objectOf(dispatch) : Object();
    }
    IDispatch* toDispatch(const Object& object) override { return BridgeDispatch::expose(object); }
};

CallKind callKind(WORD flags) {
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF))
        return CallKind::PropertyPut;
    if (flags & DISPATCH_METHOD)
        return CallKind::Method;
    return CallKind::PropertyGet;
}

} // namespace

BridgeDispatch::BridgeDispatch(Object object) : m_object(std::move(object)) {
    ++s_live;
    exposed()[m_object.dispatch()->identity()] = this;
}

BridgeDispatch::~BridgeDispatch() {
    exposed().erase(m_object.dispatch()->identity());
    --s_live;
}

IDispatch* BridgeDispatch::expose(const Object& object) {
    if (object.isNothing())
        return nullptr;
    if (auto found = exposed().find(object.dispatch()->identity()); found != exposed().end()) {
        found->second->AddRef();
        return found->second;
    }
    return new BridgeDispatch(object);
}

Object BridgeDispatch::objectOf(IDispatch* dispatch) {
    for (const auto& [identity, bridge] : exposed())
        if (bridge == dispatch)
            return bridge->m_object;
    throwTypeMismatch("objekt jineho serveru automatizace");
}

HRESULT BridgeDispatch::QueryInterface(REFIID iid, void** out) {
    if (!out)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
        *out = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG BridgeDispatch::AddRef() {
    return ++m_references;
}

ULONG BridgeDispatch::Release() {
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT BridgeDispatch::GetTypeInfoCount(UINT* count) {
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT BridgeDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info)
        *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT BridgeDispatch::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (!names || !ids)
        return E_POINTER;
    MemberNames& table = memberNames();
    for (UINT i = 0; i < count; ++i) {
        const std::string name = com::wideToUtf8(names[i] ? names[i] : L"");
        auto [it, added] = table.ids.emplace(name, static_cast<DISPID>(table.names.size() + 1));
        if (added)
            table.names.push_back(name);
        ids[i] = it->second;
    }
    // Whether the member exists shows when it is called, as the simulated session decides.
    return S_OK;
}

HRESULT BridgeDispatch::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                               VARIANT* result, EXCEPINFO* info, UINT*) {
    const MemberNames& table = memberNames();
    if (id < 1 || static_cast<std::size_t>(id) > table.names.size())
        return DISP_E_MEMBERNOTFOUND;
    const std::string& member = table.names[static_cast<std::size_t>(id) - 1];
    const CallKind kind = callKind(flags);
    ServerBridge bridge;
    try {
        // rgvarg holds the arguments last first; a put's value is the named argument.
        std::vector<Value> args;
        std::vector<std::size_t> byRef; // positions in rgvarg of by-reference arguments
        const UINT count = params ? params->cArgs : 0;
        for (UINT i = 0; i < count; ++i) {
            const VARIANT& v = params->rgvarg[count - 1 - i];
            if (v.vt & VT_BYREF) {
                args.push_back(Value::ref(com::fromVariant(v, bridge)));
                byRef.push_back(i);
            } else {
                args.push_back(com::fromVariant(v, bridge));
            }
        }
        Value value = m_object.dispatch()->invoke(member, kind, args);
        for (std::size_t i : byRef)
            com::assignByRef(params->rgvarg[count - 1 - i], args[i].target(), bridge);
        if (result) {
            VariantInit(result);
            com::toVariant(value, *result, bridge);
        }
        return S_OK;
    } catch (const Error& e) {
        if (!info)
            return com::errorHresult(e.number());
        com::fillExcepInfo(e, *info);
        return DISP_E_EXCEPTION;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

} // namespace polozkar::catia::test
