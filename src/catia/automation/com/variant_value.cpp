#include "catia/automation/com/variant_value.h"

#include "catia/automation/automation_errors.h"
#include "catia/automation/com/wide_text.h"

#include <limits>
#include <string>
#include <vector>

namespace polozkar::catia::com {

namespace {

// Frees a VARIANT's contents when it goes out of scope.
struct VariantGuard {
    VARIANT v;
    VariantGuard() { VariantInit(&v); }
    ~VariantGuard() { VariantClear(&v); }
    VariantGuard(const VariantGuard&) = delete;
    VariantGuard& operator=(const VariantGuard&) = delete;
};

BSTR allocBstr(const std::string& utf8) {
    const std::wstring wide = utf8ToWide(utf8);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

std::string bstrText(BSTR text) {
    return text ? wideToUtf8(std::wstring_view(text, SysStringLen(text))) : std::string();
}

void check(HRESULT hr, const char* what) {
    if (FAILED(hr))
        throwTypeMismatch(std::string("VARIANT (") + what + ")");
}

Value arrayValue(SAFEARRAY* array, VARTYPE elementType, ObjectBridge& bridge) {
    std::vector<Value> items;
    if (!array)
        return Value(std::move(items));
    if (SafeArrayGetDim(array) != 1)
        throwTypeMismatch("vicerozmerne pole");
    LONG lower = 0, upper = -1;
    check(SafeArrayGetLBound(array, 1, &lower), "dolni mez pole");
    check(SafeArrayGetUBound(array, 1, &upper), "horni mez pole");
    for (LONG i = lower; i <= upper; ++i) {
        VariantGuard element;
        if (elementType == VT_VARIANT) {
            check(SafeArrayGetElement(array, &i, &element.v), "prvek pole");
        } else {
            // Every scalar member of the VARIANT union starts at the same place.
            check(SafeArrayGetElement(array, &i, &element.v.llVal), "prvek pole");
            element.v.vt = elementType;
        }
        items.push_back(fromVariant(element.v, bridge));
    }
    return Value(std::move(items));
}

} // namespace

void toVariant(const Value& value, VARIANT& out, ObjectBridge& bridge) {
    const Value& v = value.target();
    switch (v.type()) {
    case Value::Type::Empty:
    case Value::Type::Ref:
        out.vt = VT_EMPTY;
        return;
    case Value::Type::Bool:
        out.vt = VT_BOOL;
        out.boolVal = v.toBool() ? VARIANT_TRUE : VARIANT_FALSE;
        return;
    case Value::Type::Long: {
        const long long n = v.toLong();
        if (n >= std::numeric_limits<LONG>::min() && n <= std::numeric_limits<LONG>::max()) {
            out.vt = VT_I4;
            out.lVal = static_cast<LONG>(n);
        } else {
            out.vt = VT_R8;
            out.dblVal = static_cast<double>(n);
        }
        return;
    }
    case Value::Type::Single:
        out.vt = VT_R4;
        out.fltVal = static_cast<float>(v.toDouble());
        return;
    case Value::Type::Double:
        out.vt = VT_R8;
        out.dblVal = v.toDouble();
        return;
    case Value::Type::Text:
        out.vt = VT_BSTR;
        out.bstrVal = allocBstr(v.toText());
        return;
    case Value::Type::Object:
        out.vt = VT_DISPATCH;
        out.pdispVal = bridge.toDispatch(v.toObject());
        return;
    case Value::Type::Array: {
        const std::vector<Value>& items = v.toArray();
        SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(items.size()));
        if (!array)
            throwTypeMismatch("pole nelze vytvorit");
        for (LONG i = 0; i < static_cast<LONG>(items.size()); ++i) {
            VariantGuard element;
            try {
                toVariant(items[static_cast<std::size_t>(i)], element.v, bridge);
            } catch (...) {
                SafeArrayDestroy(array);
                throw;
            }
            SafeArrayPutElement(array, &i, &element.v); // copies the element
        }
        out.vt = VT_ARRAY | VT_VARIANT;
        out.parray = array;
        return;
    }
    }
}

Value fromVariant(const VARIANT& variant, ObjectBridge& bridge) {
    if (variant.vt & VT_BYREF) {
        if (variant.vt == (VT_BYREF | VT_VARIANT))
            return variant.pvarVal ? fromVariant(*variant.pvarVal, bridge) : Value();
        VariantGuard copy;
        check(VariantCopyInd(&copy.v, const_cast<VARIANT*>(&variant)), "odkaz");
        return fromVariant(copy.v, bridge);
    }
    if (variant.vt & VT_ARRAY)
        return arrayValue(variant.parray, static_cast<VARTYPE>(variant.vt & VT_TYPEMASK), bridge);
    switch (variant.vt) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_ERROR:
        return {};
    case VT_BOOL:
        return Value(variant.boolVal != VARIANT_FALSE);
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_INT:
    case VT_I8:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UINT:
    case VT_UI8: {
        VariantGuard wide;
        check(VariantChangeType(&wide.v, const_cast<VARIANT*>(&variant), 0, VT_I8), "cele cislo");
        return Value(static_cast<long long>(wide.v.llVal));
    }
    case VT_R4:
        return Value(variant.fltVal);
    case VT_R8:
        return Value(variant.dblVal);
    case VT_CY:
    case VT_DATE:
    case VT_DECIMAL: {
        VariantGuard real;
        check(VariantChangeType(&real.v, const_cast<VARIANT*>(&variant), 0, VT_R8), "cislo");
        return Value(real.v.dblVal);
    }
    case VT_BSTR:
        return Value(bstrText(variant.bstrVal));
    case VT_DISPATCH:
        return Value(bridge.toObject(variant.pdispVal));
    case VT_UNKNOWN: {
        if (!variant.punkVal)
            return Value(Object());
        IDispatch* dispatch = nullptr;
        if (FAILED(variant.punkVal->QueryInterface(IID_IDispatch,
                                                   reinterpret_cast<void**>(&dispatch))))
            throwTypeMismatch("objekt bez rozhrani IDispatch");
        Object object = bridge.toObject(dispatch);
        dispatch->Release();
        return Value(std::move(object));
    }
    default:
        throwTypeMismatch("VARIANT typu " + std::to_string(variant.vt));
    }
}

void assignByRef(const VARIANT& target, const Value& value, ObjectBridge& bridge) {
    if (!(target.vt & VT_BYREF) || !target.byref)
        return;
    const VARTYPE pointed = static_cast<VARTYPE>(target.vt & ~VT_BYREF);
    VariantGuard fresh;
    toVariant(value, fresh.v, bridge);
    if (pointed == VT_VARIANT) {
        VariantClear(target.pvarVal);
        *target.pvarVal = fresh.v; // moves the contents
        fresh.v.vt = VT_EMPTY;
        return;
    }
    VariantGuard converted;
    check(VariantChangeType(&converted.v, &fresh.v, 0, pointed), "odkaz");
    switch (pointed) {
    case VT_BSTR:
        SysFreeString(*target.pbstrVal);
        *target.pbstrVal = converted.v.bstrVal;
        converted.v.vt = VT_EMPTY;
        return;
    case VT_DISPATCH:
        if (*target.ppdispVal)
            (*target.ppdispVal)->Release();
        *target.ppdispVal = converted.v.pdispVal;
        converted.v.vt = VT_EMPTY;
        return;
    case VT_BOOL:
        *target.pboolVal = converted.v.boolVal;
        return;
    case VT_I2:
        *target.piVal = converted.v.iVal;
        return;
    case VT_I4:
        *target.plVal = converted.v.lVal;
        return;
    case VT_R4:
        *target.pfltVal = converted.v.fltVal;
        return;
    case VT_R8:
        *target.pdblVal = converted.v.dblVal;
        return;
    default:
        throwTypeMismatch("odkaz na VARIANT typu " + std::to_string(pointed));
    }
}

} // namespace polozkar::catia::com
