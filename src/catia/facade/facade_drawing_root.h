#pragma once

#include "catia/facade/facade_sheet.h"

#include <vector>

namespace polozkar::catia {

class DrawingRoot : public TypedWrapper<DrawingRoot> {
public:
    static constexpr std::string_view kType = "DrawingRoot";
    using TypedWrapper::TypedWrapper;

    // One argument: an array of all sheet objects in the new order.
    void reorder_Sheets(const Value& sheetArray) const {
        m_object.call("reorder_Sheets", {sheetArray});
    }
    void reorder_Sheets(const std::vector<Sheet>& order) const {
        std::vector<Value> items;
        items.reserve(order.size());
        for (const Sheet& s : order)
            items.emplace_back(s.object());
        reorder_Sheets(Value(std::move(items)));
    }
};

} // namespace polozkar::catia
