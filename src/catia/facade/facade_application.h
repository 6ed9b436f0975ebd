#pragma once

#include "catia/facade/facade_document.h"

namespace polozkar::catia {

class Application : public Wrapper {
public:
    using Wrapper::Wrapper;

    catia::Document ActiveDocument() const {
        return catia::Document(m_object.get("ActiveDocument"));
    }
};

} // namespace polozkar::catia
