#pragma once

#include "catia/facade/facade_wrapper.h"

namespace polozkar::catia {

// The visual properties of everything selected.
class VisProperties : public TypedWrapper<VisProperties> {
public:
    static constexpr std::string_view kType = "VisPropertySet";
    using TypedWrapper::TypedWrapper;

    // The callee writes the width into the variable, as the automation interface does.
    long GetRealWidth(double& width) const {
        // The width is declared long: the variable holds a 32-bit whole number, CLng(0).
        Value slot = Value::ref(0L);
        Value status = m_object.call("GetRealWidth", {slot});
        width = slot.toDouble();
        return status.isEmpty() ? 0 : static_cast<long>(status.toLong());
    }
    void SetRealWidth(const Value& width, long inheritance) const {
        m_object.call("SetRealWidth", {width, inheritance});
    }
};

} // namespace polozkar::catia
