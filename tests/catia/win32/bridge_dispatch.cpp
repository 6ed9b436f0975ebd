#include "bridge_dispatch.h"

#include "catia/automation/automation_contract.h"
#include "catia/automation/automation_errors.h"
#include "catia/automation/com/com_error.h"
#include "catia/automation/com/variant_value.h"
#include "catia/automation/com/wide_text.h"
#include "catia/automation/dispatch.h"
#include "core/error.h"

#include <cstdint>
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

// Ids as a server with a type library gives them: the same for every object of one type and in
// every run of the server, another for another type. Each spelling gets an id of its own, so
// that the session sees (and logs) a member as this caller spelled it, whatever earlier clients
// of the server asked; the session itself ignores letter case.
struct Member {
    std::string type;
    std::string name; // as asked
};

DISPID idOf(std::string_view type, std::string_view name) {
    // FNV-1a of "type.name", kept positive (negative ids are reserved).
    std::uint32_t hash = 2166136261u;
    auto add = [&](char c) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    };
    for (char c : type)
        add(c);
    add('.');
    for (char c : name)
        add(c);
    return static_cast<DISPID>(hash & 0x3fffffffu) + 1;
}

std::map<DISPID, Member>& members() {
    static std::map<DISPID, Member> known;
    return known;
}

// Calls made to the session's objects (the test control's not counted).
std::atomic<long> s_invokes{0};
std::atomic<long> s_lookups{0};

bool counted(const Object& object) {
    return object.typeName() != "TestSession";
}

class ServerBridge : public com::ObjectBridge {
public:
    Object toObject(IDispatch* dispatch) override {
        return dispatch ? BridgeDispatch::objectOf(dispatch) : Object();
    }
    IDispatch* toDispatch(const Object& object) override { return BridgeDispatch::expose(object); }
};

// How the session sees (and logs) the call. A read sent as both a method and a property read
// (the program sends every read so) is a property read where the member is declared a
// property or a function read without arguments (DrawingSheet.IsDetail), and a call otherwise.
CallKind sessionKind(WORD flags, const MemberContract* declared, UINT argumentCount) {
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF))
        return CallKind::PropertyPut;
    if (!(flags & DISPATCH_METHOD))
        return CallKind::PropertyGet;
    if (!(flags & DISPATCH_PROPERTYGET) || !declared)
        return CallKind::Method;
    const bool read = declared->form == MemberForm::Property ||
                      (argumentCount == 0 && declared->result != ArgType::None);
    return read ? CallKind::PropertyGet : CallKind::Method;
}

VARTYPE declaredType(ArgType type) {
    switch (type) {
    case ArgType::Long:
        return VT_I4;
    case ArgType::Double:
        return VT_R8;
    case ArgType::Text:
        return VT_BSTR;
    case ArgType::Boolean:
        return VT_BOOL;
    case ArgType::Object:
        return VT_DISPATCH;
    default:
        return VT_EMPTY; // passed on as it is
    }
}

bool reachedAsDeclared(const MemberContract& declared, WORD flags) {
    switch (declared.form) {
    case MemberForm::Method:
        return (flags & DISPATCH_METHOD) != 0;
    case MemberForm::Property:
        return (flags & DISPATCH_PROPERTYGET) != 0;
    case MemberForm::PropertyPut:
        return (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    }
    return false;
}

// What a dispatch driven by a type library checks before the member runs: the form it was
// reached by, the number of arguments, the type of every variable written back, and whether
// every value argument converts to its declared type under the caller's locale.
HRESULT checkAsDeclared(const MemberContract& declared, LCID locale, WORD flags,
                        const DISPPARAMS* params, UINT* argumentError) {
    if (!reachedAsDeclared(declared, flags))
        return DISP_E_MEMBERNOTFOUND;
    const UINT count = params ? params->cArgs : 0;
    if (count != declared.parameters.size())
        return DISP_E_BADPARAMCOUNT;
    for (UINT i = 0; i < count; ++i) {
        const UINT place = count - 1 - i; // rgvarg holds the arguments last first
        const VARIANT& v = params->rgvarg[place];
        const Parameter& p = declared.parameters[i];
        const VARTYPE type = declaredType(p.type);
        HRESULT hr = S_OK;
        if (p.byRef) {
            const bool fits = v.vt == (VT_BYREF | type) || (v.vt == (VT_BYREF | VT_VARIANT) &&
                                                            v.pvarVal && v.pvarVal->vt == type);
            hr = fits ? S_OK : DISP_E_TYPEMISMATCH;
        } else if (type != VT_EMPTY) {
            VARIANT converted;
            VariantInit(&converted);
            hr = VariantChangeTypeEx(&converted, const_cast<VARIANT*>(&v), locale, 0, type);
            VariantClear(&converted);
        }
        if (FAILED(hr)) {
            if (argumentError)
                *argumentError = place;
            return hr;
        }
    }
    return S_OK;
}

} // namespace

RoundTrips BridgeDispatch::takeRoundTrips() {
    return {s_invokes.exchange(0), s_lookups.exchange(0)};
}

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
    if (counted(m_object))
        ++s_lookups;
    const std::string type(m_object.typeName());
    for (UINT i = 0; i < count; ++i) {
        std::string name = com::wideToUtf8(names[i] ? names[i] : L"");
        const DISPID id = idOf(type, name);
        auto [it, added] = members().try_emplace(id, Member{type, name});
        if (!added && (it->second.type != type || it->second.name != name))
            return E_UNEXPECTED; // two members hash alike: the test server needs another id
        ids[i] = id;
    }
    // Whether the member exists shows when it is called, as the simulated session decides.
    return S_OK;
}

HRESULT BridgeDispatch::Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* params,
                               VARIANT* result, EXCEPINFO* info, UINT* argumentError) {
    if (counted(m_object))
        ++s_invokes;
    const auto found = members().find(id);
    if (found == members().end() || found->second.type != m_object.typeName())
        return DISP_E_MEMBERNOTFOUND; // no member of this object's type has that id
    const std::string& member = found->second.name;
    // Members outside the declared interface (the test control's) are the session's to judge;
    // the values go on as the caller sent them, so the session logs what the program sent.
    const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    const std::string_view type = m_object.typeName();
    const MemberContract* declared = findMember(type, member, put);
    if (declared) {
        if (const HRESULT hr = checkAsDeclared(*declared, locale, flags, params, argumentError);
            FAILED(hr))
            return hr;
    } else if (findMember(type, member, !put)) {
        return DISP_E_MEMBERNOTFOUND; // a read-only property written, or the reverse
    }
    const CallKind kind = sessionKind(flags, declared, params ? params->cArgs : 0);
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
