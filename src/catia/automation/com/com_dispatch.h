#pragma once

#include "catia/automation/com/com_apartment.h"
#include "catia/automation/com/type_member_ids.h"
#include "catia/automation/com/windows_include.h"
#include "catia/automation/dispatch.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace polozkar::catia::com {

// What the objects of one backend share: the apartment they live in and the member ids learnt
// per declared type.
struct ComContext {
    std::shared_ptr<ComApartment> apartment;
    TypeMemberIds typeIds;
};

// An automation object of a COM server reached by late binding: GetIDsOfNames once per member
// (letter case ignored, as COM does), or once per member and declared type, Invoke for each
// call. An id learnt from another object of the type that this object's server does not know
// (DISP_E_MEMBERNOTFOUND) is looked up again on this object.
class ComDispatch : public Dispatch {
public:
    // Holds a reference of its own to dispatch.
    ComDispatch(std::shared_ptr<ComContext> context, IDispatch* dispatch);
    ~ComDispatch() override;
    ComDispatch(const ComDispatch&) = delete;
    ComDispatch& operator=(const ComDispatch&) = delete;

    Value invoke(std::string_view member, CallKind kind, std::span<const Value> args) override;

    // COM's identity: the object's IUnknown.
    const void* identity() const override { return m_identity; }

    // The name of the object's type information, or "Object" without one.
    std::string_view typeName() const override;

    void declareType(std::string_view type) override { m_declaredType = type; }

    IDispatch* dispatch() const { return m_dispatch; }

    // An Object for dispatch (adding a reference), Nothing for null.
    static Object wrap(const std::shared_ptr<ComContext>& context, IDispatch* dispatch);

private:
    struct MemberId {
        DISPID id;
        bool ofType; // learnt from another object of the declared type
    };
    MemberId memberId(std::string_view member);
    DISPID lookUp(std::string_view member);
    void remember(std::string_view member, DISPID id);

    std::shared_ptr<ComContext> m_context;
    IDispatch* m_dispatch;
    const void* m_identity = nullptr;
    std::unordered_map<std::string, DISPID> m_ids;
    mutable std::string m_typeName;
    std::string m_declaredType;
};

} // namespace polozkar::catia::com
