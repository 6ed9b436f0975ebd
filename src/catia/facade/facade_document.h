#pragma once

#include "catia/facade/facade_drawing_root.h"
#include "catia/facade/facade_product.h"
#include "catia/facade/facade_selection.h"
#include "catia/facade/facade_sheets.h"

namespace polozkar::catia {

class Document : public Wrapper {
public:
    using Wrapper::Wrapper;

    std::string Name() const { return m_object.get("Name").toText(); }
    // Path and name of the document's file.
    std::string FullName() const { return m_object.get("FullName").toText(); }
    // The top product of a product document.
    catia::Product Product() const { return catia::Product(m_object.get("Product")); }
    catia::Selection Selection() const { return catia::Selection(m_object.get("Selection")); }
    catia::Sheets Sheets() const { return catia::Sheets(m_object.get("Sheets")); }
    catia::DrawingRoot DrawingRoot() const {
        return catia::DrawingRoot(m_object.get("DrawingRoot"));
    }
};

} // namespace polozkar::catia
