#pragma once

#include "catia/automation/com/windows_include.h"
#include "catia/automation/value.h"

namespace polozkar::catia::com {

// How objects cross between Value and VARIANT: the client wraps a server's IDispatch, a server
// wraps its own objects.
class ObjectBridge {
public:
    virtual ~ObjectBridge() = default;
    // An Object for dispatch (which may be null: Nothing); takes a reference of its own.
    virtual Object toObject(IDispatch* dispatch) = 0;
    // An IDispatch for object with one reference for the caller; null for Nothing.
    virtual IDispatch* toDispatch(const Object& object) = 0;
};

// Fills out (empty before) with value: Empty, VT_BOOL, VT_I4 (a whole number beyond 32 bits as
// VT_R8), VT_R4, VT_R8, VT_BSTR, VT_DISPATCH, and a SAFEARRAY of VARIANT for an array. A
// reference gives the value in its slot; by-reference passing is the caller's.
void toVariant(const Value& value, VARIANT& out, ObjectBridge& bridge);

// The value a VARIANT holds, looking through VT_BYREF: every integer kind is a whole number,
// currency, date and decimal are doubles, a missing argument (VT_ERROR) and Null are Empty,
// an array of any element kind is an array. Other kinds raise error 13.
Value fromVariant(const VARIANT& variant, ObjectBridge& bridge);

// Writes value into what a by-reference VARIANT points to, converted to the pointed kind.
void assignByRef(const VARIANT& target, const Value& value, ObjectBridge& bridge);

} // namespace polozkar::catia::com
