#pragma once

#include "catia/facade/facade_wrapper.h"

namespace polozkar::catia {

// A drawing text, or the text of a table cell (GetCellObject). Start and length 0, 0 address
// the whole text.
class TextObject : public TypedWrapper<TextObject> {
public:
    static constexpr std::string_view kType = "DrawingText";
    using TypedWrapper::TypedWrapper;

    std::string Text() const { return m_object.get("Text").toText(); }
    void setText(const Value& text) const { m_object.put("Text", text); }
    double X() const { return m_object.get("X").toDouble(); }
    double Y() const { return m_object.get("Y").toDouble(); }

    std::string GetFontName(long start = 0, long length = 0) const {
        return m_object.call("getFontName", {start, length}).toText();
    }
    double GetFontSize(long start = 0, long length = 0) const {
        return m_object.call("GetFontSize", {start, length}).toDouble();
    }
    void SetFontName(long start, long length, const Value& name) const {
        m_object.call("SetFontName", {start, length, name});
    }
    void SetFontSize(long start, long length, const Value& size) const {
        m_object.call("SetFontSize", {start, length, size});
    }
};

} // namespace polozkar::catia
