#include "catia/automation/com/com_dispatch.h"

#include "catia/automation/automation_errors.h"
#include "catia/automation/com/com_error.h"
#include "catia/automation/com/variant_value.h"
#include "catia/automation/com/wide_text.h"

#include <cctype>
#include <vector>

namespace polozkar::catia::com {

namespace {

class ClientBridge : public ObjectBridge {
public:
    explicit ClientBridge(const std::shared_ptr<ComContext>& context) : m_context(context) {}

    Object toObject(IDispatch* dispatch) override { return ComDispatch::wrap(m_context, dispatch); }

    IDispatch* toDispatch(const Object& object) override {
        if (object.isNothing())
            return nullptr;
        auto* com = dynamic_cast<ComDispatch*>(object.dispatch());
        if (!com)
            throwTypeMismatch("objekt " + std::string(object.typeName()) +
                              " nepatri serveru automatizace");
        com->dispatch()->AddRef();
        return com->dispatch();
    }

private:
    const std::shared_ptr<ComContext>& m_context;
};

std::string foldCase(std::string_view member) {
    std::string key(member);
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// The arguments of one Invoke, last first as IDispatch expects them; a reference argument
// passes a VARIANT of its own by reference and gets what the callee left there.
class Arguments {
public:
    Arguments(std::span<const Value> args, ObjectBridge& bridge)
        : m_args(args), m_variants(args.size()), m_slots(args.size()) {
        for (VARIANT& v : m_variants)
            VariantInit(&v);
        for (VARIANT& v : m_slots)
            VariantInit(&v);
        for (std::size_t i = 0; i < args.size(); ++i) {
            VARIANT& v = m_variants[args.size() - 1 - i];
            if (args[i].isRef()) {
                toVariant(args[i], m_slots[i], bridge);
                v.vt = VT_BYREF | VT_VARIANT;
                v.pvarVal = &m_slots[i];
            } else {
                toVariant(args[i], v, bridge);
            }
        }
    }
    ~Arguments() {
        for (VARIANT& v : m_variants)
            VariantClear(&v);
        for (VARIANT& v : m_slots)
            VariantClear(&v);
    }
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    VARIANT* data() { return m_variants.empty() ? nullptr : m_variants.data(); }
    UINT count() const { return static_cast<UINT>(m_variants.size()); }

    void writeBack(ObjectBridge& bridge) {
        for (std::size_t i = 0; i < m_args.size(); ++i)
            if (m_args[i].isRef())
                m_args[i].assign(fromVariant(m_slots[i], bridge));
    }

private:
    std::span<const Value> m_args;
    std::vector<VARIANT> m_variants;
    std::vector<VARIANT> m_slots;
};

} // namespace

ComDispatch::ComDispatch(std::shared_ptr<ComContext> context, IDispatch* dispatch)
    : m_context(std::move(context)), m_dispatch(dispatch) {
    m_dispatch->AddRef();
    IUnknown* unknown = nullptr;
    if (SUCCEEDED(m_dispatch->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)))) {
        m_identity = unknown;
        unknown->Release(); // the object stays alive through m_dispatch
    } else {
        m_identity = m_dispatch;
    }
}

ComDispatch::~ComDispatch() {
    m_dispatch->Release();
}

Object ComDispatch::wrap(const std::shared_ptr<ComContext>& context, IDispatch* dispatch) {
    if (!dispatch)
        return Object();
    return Object(std::make_shared<ComDispatch>(context, dispatch));
}

std::string_view ComDispatch::typeName() const {
    if (m_typeName.empty()) {
        m_typeName = "Object";
        ITypeInfo* info = nullptr;
        UINT count = 0;
        if (SUCCEEDED(m_dispatch->GetTypeInfoCount(&count)) && count > 0 &&
            SUCCEEDED(m_dispatch->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info)) && info) {
            BSTR name = nullptr;
            if (SUCCEEDED(info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr)) &&
                name && SysStringLen(name) > 0)
                m_typeName = wideToUtf8(std::wstring_view(name, SysStringLen(name)));
            SysFreeString(name);
            info->Release();
        }
    }
    return m_typeName;
}

ComDispatch::MemberId ComDispatch::memberId(std::string_view member) {
    if (!m_declaredType.empty()) {
        if (std::optional<long> id = m_context->typeIds.find(m_declaredType, member))
            return {static_cast<DISPID>(*id), true};
    } else if (auto found = m_ids.find(foldCase(member)); found != m_ids.end()) {
        return {found->second, false};
    }
    const DISPID id = lookUp(member);
    remember(member, id);
    return {id, false};
}

DISPID ComDispatch::lookUp(std::string_view member) {
    std::wstring wide = utf8ToWide(member);
    LPOLESTR names[] = {wide.data()};
    DISPID id = DISPID_UNKNOWN;
    const HRESULT hr = m_dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (hr == DISP_E_UNKNOWNNAME || hr == DISP_E_MEMBERNOTFOUND)
        throwNoSuchMember(typeName(), member);
    if (FAILED(hr))
        throwComError(hr, nullptr, member);
    return id;
}

void ComDispatch::remember(std::string_view member, DISPID id) {
    if (m_declaredType.empty())
        m_ids.insert_or_assign(foldCase(member), id);
    else
        m_context->typeIds.remember(m_declaredType, member, id);
}

Value ComDispatch::invoke(std::string_view member, CallKind kind, std::span<const Value> args) {
    const MemberId known = memberId(member);
    ClientBridge bridge(m_context);
    Arguments arguments(args, bridge);

    DISPPARAMS params{};
    params.rgvarg = arguments.data();
    params.cArgs = arguments.count();
    DISPID putId = DISPID_PROPERTYPUT;
    // Every read goes as both a method and a property read, so that the server takes it as
    // what the member is: the automation interface declares some plain reads
    // (DrawingSheet.IsDetail) as methods.
    WORD flags = DISPATCH_METHOD | DISPATCH_PROPERTYGET;
    if (kind == CallKind::PropertyPut) {
        // The new value is the last argument, rgvarg[0], named as the put value.
        flags = DISPATCH_PROPERTYPUT;
        params.rgdispidNamedArgs = &putId;
        params.cNamedArgs = 1;
    }

    VARIANT result;
    VariantInit(&result);
    EXCEPINFO info{};
    UINT argumentError = 0;
    VARIANT* const resultSlot = kind == CallKind::PropertyPut ? nullptr : &result;
    HRESULT hr = m_dispatch->Invoke(known.id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                    resultSlot, &info, &argumentError);
    if (hr == DISP_E_MEMBERNOTFOUND && known.ofType) {
        // This object's server gave the type's member another id (or none).
        const DISPID id = lookUp(member);
        remember(member, id);
        hr = m_dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, resultSlot,
                                &info, &argumentError);
    }
    if (FAILED(hr)) {
        VariantClear(&result);
        throwComError(hr, &info, member);
    }
    try {
        arguments.writeBack(bridge);
        Value value = fromVariant(result, bridge);
        VariantClear(&result);
        return value;
    } catch (...) {
        VariantClear(&result);
        throw;
    }
}

} // namespace polozkar::catia::com
