#pragma once

#include "catia/facade/facade_tables.h"
#include "catia/facade/facade_texts.h"

namespace polozkar::catia {

class View : public TypedWrapper<View> {
public:
    static constexpr std::string_view kType = "DrawingView";
    using TypedWrapper::TypedWrapper;

    std::string Name() const { return m_object.get("Name").toText(); }
    catia::Tables Tables() const { return catia::Tables(m_object.get("Tables")); }
    catia::Texts Texts() const { return catia::Texts(m_object.get("Texts")); }
};

} // namespace polozkar::catia
