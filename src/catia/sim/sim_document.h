#pragma once

#include "catia/sim/sim_sheet.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace polozkar::catia::sim {

struct ProductDef;
class SimDrawingRoot;
class SimProduct;
class SimSelection;
class SimSheets;

// A document of the session: a product document (it has a top product), a drawing (it has
// sheets), or neither.
class SimDocument : public SimClass<SimDocument> {
public:
    static constexpr std::string_view kTypeName = "Document";
    static const MemberTable<SimDocument>& members();

    using SimClass::SimClass;

    static std::shared_ptr<SimDocument> read(const SessionInput& in, const Json& j,
                                             const std::string& path);
    Json toJson() const;

    // Where a selectable object stands in this drawing, all positions from 1; 0 for a level
    // the object does not reach (a view has no table, a sheet no view).
    struct Place {
        std::size_t sheet = 0;
        std::size_t view = 0;
        std::size_t table = 0;
        std::size_t text = 0;
    };
    std::optional<Place> locate(const Dispatch* object) const;

    // The top product, the one object every request gives while a handle to it lives.
    Object productObject();

    std::string name;
    std::string fullName; // path and name; the name alone where empty
    const ProductDef* product = nullptr;
    bool isDrawing = false;
    std::vector<std::shared_ptr<SimSheet>> sheets;
    std::shared_ptr<SimSheet> activeSheet;
    // Tables, texts, views or sheets of this document, in selection order.
    std::vector<SimObject*> selection;
    long long selectionLineWidth = 0; // an index of the thickness table

private:
    void readSelection(const SessionInput& in, const Json& j, const std::string& path);
    Json selectionJson() const;

    Shared<SimProduct> m_product;
    Child<SimSheets> m_sheets;
    Child<SimDrawingRoot> m_drawingRoot;
    Child<SimSelection> m_selection;
};

} // namespace polozkar::catia::sim
