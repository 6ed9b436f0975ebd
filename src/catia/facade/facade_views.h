#pragma once

#include "catia/facade/facade_view.h"

namespace polozkar::catia {

class Views : public TypedWrapper<Views> {
public:
    static constexpr std::string_view kType = "DrawingViews";
    using TypedWrapper::TypedWrapper;

    catia::View ActiveView() const { return catia::View(m_object.get("ActiveView")); }
    long Count() const { return static_cast<long>(m_object.get("Count").toLong()); }
    catia::View Item(long index) const { return catia::View(m_object.call("Item", {index})); }
};

} // namespace polozkar::catia
