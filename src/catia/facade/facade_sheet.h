#pragma once

#include "catia/facade/facade_views.h"

namespace polozkar::catia {

class Sheet : public TypedWrapper<Sheet> {
public:
    static constexpr std::string_view kType = "DrawingSheet";
    using TypedWrapper::TypedWrapper;

    std::string Name() const { return m_object.get("Name").toText(); }
    // A number written as the name becomes its text.
    void setName(const Value& name) const { m_object.put("Name", name); }
    // The detail flag as reported; callers decide what counts as a detail sheet.
    Value IsDetail() const { return m_object.get("IsDetail").target(); }
    catia::Views Views() const { return catia::Views(m_object.get("Views")); }
};

} // namespace polozkar::catia
