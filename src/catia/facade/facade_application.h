#pragma once

#include "catia/facade/facade_document.h"

namespace polozkar::catia {

class Application : public TypedWrapper<Application> {
public:
    static constexpr std::string_view kType = "Application";
    using TypedWrapper::TypedWrapper;

    catia::Document ActiveDocument() const {
        return catia::Document(m_object.get("ActiveDocument"));
    }

    bool RefreshDisplay() const { return m_object.get("RefreshDisplay").toBool(); }
    void setRefreshDisplay(bool refresh) const { m_object.put("RefreshDisplay", refresh); }
};

} // namespace polozkar::catia
