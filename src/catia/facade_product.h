#pragma once

#include "catia/facade_wrapper.h"

#include <string>

namespace polozkar::catia {

class Products;

// A product (an assembly or a part occurrence) of a product structure.
class Product : public Wrapper {
public:
    using Wrapper::Wrapper;

    std::string PartNumber() const { return m_object.get("PartNumber").toText(); }
    // The collection of its components.
    catia::Products Products() const;
};

// The components of a product, from 1.
class Products : public Wrapper {
public:
    using Wrapper::Wrapper;

    long Count() const { return static_cast<long>(m_object.get("Count").toLong()); }
    Product Item(long index) const { return Product(m_object.call("Item", {index})); }
};

inline catia::Products Product::Products() const {
    return catia::Products(m_object.get("Products"));
}

} // namespace polozkar::catia
