#pragma once

#include "catia/facade/facade_text_object.h"

namespace polozkar::catia {

class Texts : public TypedWrapper<Texts> {
public:
    static constexpr std::string_view kType = "DrawingTexts";
    using TypedWrapper::TypedWrapper;

    long Count() const { return static_cast<long>(m_object.get("Count").toLong()); }
    TextObject Item(long index) const { return TextObject(m_object.call("Item", {index})); }
    TextObject Add(const Value& text, const Value& x, const Value& y) const {
        return TextObject(m_object.call("Add", {text, x, y}));
    }
};

} // namespace polozkar::catia
