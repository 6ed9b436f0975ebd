#pragma once

#include "catia/facade/facade_text_object.h"

namespace polozkar::catia {

// A drawing table; rows and columns count from 1, row 1 at the top. Sizes go in as values
// because the program hands over the texts it was given.
inline constexpr long CatTableComputeOFF = 0;
inline constexpr long CatTableComputeON = 1;

class Table : public TypedWrapper<Table> {
public:
    static constexpr std::string_view kType = "DrawingTable";
    using TypedWrapper::TypedWrapper;

    long NumberOfRows() const { return toLong(m_object.get("NumberOfRows")); }
    long NumberOfColumns() const { return toLong(m_object.get("NumberOfColumns")); }

    std::string GetCellString(long row, long column) const {
        return m_object.call("GetCellString", {row, column}).toText();
    }
    void SetCellString(long row, long column, const Value& value) const {
        m_object.call("SetCellString", {row, column, value});
    }
    TextObject GetCellObject(long row, long column) const {
        return TextObject(m_object.call("GetCellObject", {row, column}));
    }

    double GetColumnSize(long column) const {
        return m_object.call("GetColumnSize", {column}).toDouble();
    }
    void SetColumnSize(long column, const Value& width) const {
        m_object.call("SetColumnSize", {column, width});
    }
    double GetRowSize(long row) const { return m_object.call("GetRowSize", {row}).toDouble(); }
    // The program spells the member so; automation members compare ignoring case.
    void SetrowSize(long row, const Value& height) const {
        m_object.call("SetrowSize", {row, height});
    }

    Value AnchorPoint() const { return m_object.get("AnchorPoint").target(); }
    void setAnchorPoint(const Value& code) const { m_object.put("AnchorPoint", code); }
    // A CatTableComputeMode.
    long ComputeMode() const { return toLong(m_object.get("ComputeMode")); }
    void setComputeMode(long mode) const { m_object.put("ComputeMode", mode); }
    double X() const { return m_object.get("X").toDouble(); }
    double Y() const { return m_object.get("Y").toDouble(); }

private:
    static long toLong(const Value& v) { return static_cast<long>(v.toLong()); }
};

} // namespace polozkar::catia
