#pragma once

#include "catia/facade/facade_sheet.h"

#include <string_view>

namespace polozkar::catia {

class Sheets : public TypedWrapper<Sheets> {
public:
    static constexpr std::string_view kType = "DrawingSheets";
    using TypedWrapper::TypedWrapper;

    catia::Sheet ActiveSheet() const { return catia::Sheet(m_object.get("ActiveSheet")); }
    long Count() const { return static_cast<long>(m_object.get("Count").toLong()); }
    // By 1-based position, or by name.
    catia::Sheet Item(long index) const { return catia::Sheet(m_object.call("Item", {index})); }
    catia::Sheet Item(std::string_view name) const {
        return catia::Sheet(m_object.call("Item", {name}));
    }
    catia::Sheet Add(const Value& name) const { return catia::Sheet(m_object.call("Add", {name})); }
};

} // namespace polozkar::catia
