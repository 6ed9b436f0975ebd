#pragma once

#include "catia/facade/facade_selected_element.h"
#include "catia/facade/facade_vis_properties.h"

namespace polozkar::catia {

class Selection : public TypedWrapper<Selection> {
public:
    static constexpr std::string_view kType = "Selection";
    using TypedWrapper::TypedWrapper;

    long Count() const { return static_cast<long>(m_object.get("Count").toLong()); }
    SelectedElement Item(long index) const {
        return SelectedElement(m_object.call("Item", {index}));
    }
    void Add(const Object& object) const { m_object.call("Add", {object}); }
    void Add(const Wrapper& object) const { Add(object.object()); }
    void Clear() const { m_object.call("Clear"); }
    catia::VisProperties VisProperties() const {
        return catia::VisProperties(m_object.get("VisProperties"));
    }
};

} // namespace polozkar::catia
