#pragma once

#include "catia/sim/sim_text_object.h"

#include <memory>
#include <vector>

namespace polozkar::catia::sim {

// A drawing table: rows and columns from 1, row 1 at the top; the cells are objects of their
// own, so the same cell asked twice is the same object.
class SimTable : public SimObject {
public:
    using SimObject::SimObject;

    std::string_view typeName() const override { return "DrawingTable"; }

    // Makes rows x columns empty cells.
    void resize(std::size_t rows, std::size_t columns);
    std::size_t rows() const { return rowSizes.size(); }
    std::size_t columns() const { return columnSizes.size(); }
    SimTextObject& cell(std::size_t row, std::size_t column) const {
        return *cells[(row - 1) * columns() + (column - 1)];
    }
    const std::shared_ptr<SimTextObject>& cellObject(std::size_t row, std::size_t column) const {
        return cells[(row - 1) * columns() + (column - 1)];
    }

    double x = 0.0;
    double y = 0.0;
    long long anchorPoint = 0;
    double lineWidth = kDefaultTableLineWidth;
    std::vector<double> rowSizes;
    std::vector<double> columnSizes;
    std::vector<std::shared_ptr<SimTextObject>> cells; // row by row

protected:
    Value dispatch(std::string_view member, CallKind kind, std::span<const Value> args) override;

private:
    std::size_t rowArg(std::string_view member, const Value& v) const;
    std::size_t columnArg(std::string_view member, const Value& v) const;
};

} // namespace polozkar::catia::sim
