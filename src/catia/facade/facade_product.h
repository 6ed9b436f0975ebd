#pragma once

#include "catia/facade/facade_wrapper.h"

#include <string>

namespace polozkar::catia {

class Products;

// A product (an assembly or a part occurrence) of a product structure.
class Product : public TypedWrapper<Product> {
public:
    static constexpr std::string_view kType = "Product";
    using TypedWrapper::TypedWrapper;

    std::string PartNumber() const { return m_object.get("PartNumber").toText(); }
    // The collection of its components.
    catia::Products Products() const;
    // The product all occurrences of this one are instances of.
    Product ReferenceProduct() const { return Product(m_object.get("ReferenceProduct")); }
    // What holds it: a collection for an occurrence, a document for a reference product.
    Object Parent() const { return m_object.get("Parent").toObject(); }
};

// The components of a product, from 1.
class Products : public TypedWrapper<Products> {
public:
    static constexpr std::string_view kType = "Products";
    using TypedWrapper::TypedWrapper;

    long Count() const { return static_cast<long>(m_object.get("Count").toLong()); }
    Product Item(long index) const { return Product(m_object.call("Item", {index})); }
};

inline catia::Products Product::Products() const {
    return catia::Products(m_object.get("Products"));
}

} // namespace polozkar::catia
