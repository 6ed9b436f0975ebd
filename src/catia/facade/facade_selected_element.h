#pragma once

#include "catia/facade/facade_wrapper.h"

#include <string>

namespace polozkar::catia {

// One element of a selection: its type name ("DrawingTable", ...) and the selected object.
class SelectedElement : public TypedWrapper<SelectedElement> {
public:
    static constexpr std::string_view kType = "SelectedElement";
    using TypedWrapper::TypedWrapper;

    std::string Type() const { return m_object.get("Type").toText(); }
    catia::Object Value() const { return m_object.get("Value").toObject(); }
};

} // namespace polozkar::catia
