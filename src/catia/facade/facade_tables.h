#pragma once

#include "catia/facade/facade_table.h"

namespace polozkar::catia {

class Tables : public TypedWrapper<Tables> {
public:
    static constexpr std::string_view kType = "DrawingTables";
    using TypedWrapper::TypedWrapper;

    long Count() const { return static_cast<long>(m_object.get("Count").toLong()); }
    catia::Table Item(long index) const { return catia::Table(m_object.call("Item", {index})); }

    // A new table at (x, y) with the given rows and columns, every row rowHeight high and every
    // column columnWidth wide.
    catia::Table Add(const Value& x, const Value& y, const Value& rows, const Value& columns,
                     const Value& rowHeight, const Value& columnWidth) const {
        return catia::Table(m_object.call("Add", {x, y, rows, columns, rowHeight, columnWidth}));
    }
};

} // namespace polozkar::catia
