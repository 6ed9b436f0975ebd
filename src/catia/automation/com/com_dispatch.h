#pragma once

#include "catia/automation/com/com_apartment.h"
#include "catia/automation/com/windows_include.h"
#include "catia/automation/dispatch.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace polozkar::catia::com {

// An automation object of a COM server reached by late binding: GetIDsOfNames once per member
// (letter case ignored, as COM does), Invoke for each call.
class ComDispatch : public Dispatch {
public:
    // Holds a reference of its own to dispatch.
    ComDispatch(std::shared_ptr<ComApartment> apartment, IDispatch* dispatch);
    ~ComDispatch() override;
    ComDispatch(const ComDispatch&) = delete;
    ComDispatch& operator=(const ComDispatch&) = delete;

    Value invoke(std::string_view member, CallKind kind, std::span<const Value> args) override;

    // COM's identity: the object's IUnknown.
    const void* identity() const override { return m_identity; }

    // The name of the object's type information, or "Object" without one.
    std::string_view typeName() const override;

    IDispatch* dispatch() const { return m_dispatch; }

    // An Object for dispatch (adding a reference), Nothing for null.
    static Object wrap(const std::shared_ptr<ComApartment>& apartment, IDispatch* dispatch);

private:
    DISPID memberId(std::string_view member);

    std::shared_ptr<ComApartment> m_apartment;
    IDispatch* m_dispatch;
    const void* m_identity = nullptr;
    std::unordered_map<std::string, DISPID> m_ids;
    mutable std::string m_typeName;
};

} // namespace polozkar::catia::com
