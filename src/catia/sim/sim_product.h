#pragma once

#include "catia/sim/sim_object.h"

namespace polozkar::catia::sim {

struct ProductDef;
class SimDocument;
class SimProducts;

// One occurrence of a product: a handle over its shared definition. It keeps alive what it
// came from (its collection, or the session state for a top product). A reference product
// (the top product of a document, or what ReferenceProduct gives) has its document as its
// Parent; an occurrence in a collection has that collection.
class SimProduct : public SimClass<SimProduct>, public std::enable_shared_from_this<SimProduct> {
public:
    static constexpr std::string_view kTypeName = "Product";
    static const MemberTable<SimProduct>& members();

    // holder: the document that stores the definition (its own, or the one of the product
    // it is a component of); collection: where the occurrence was taken from, if anywhere.
    SimProduct(SimContext& context, const ProductDef& def, std::shared_ptr<const void> origin,
               SimDocument& holder, SimProducts* collection)
        : SimClass(context), m_def(&def), m_origin(std::move(origin)), m_holder(&holder),
          m_collection(collection) {}

    const ProductDef& def() const { return *m_def; }
    SimDocument& holder() const { return *m_holder; }
    std::string_view faultScope() const override;

private:
    Object reference();

    const ProductDef* m_def; // lives in the context's catalog
    std::shared_ptr<const void> m_origin;
    SimDocument* m_holder;     // the session state owns it, and m_origin keeps the state
    SimProducts* m_collection; // kept by m_origin; null for a reference product
    Shared<SimProducts> m_products;
    Shared<SimProduct> m_reference; // of a component stored in another document
};

} // namespace polozkar::catia::sim
