#pragma once

#include "catia/sim/sim_text_object.h"

#include <memory>
#include <vector>

namespace polozkar::catia::sim {

// A drawing table: rows and columns from 1, row 1 at the top; the cells are objects of their
// own, so the same cell asked twice is the same object.
// CatTableComputeMode: whether the table lays itself out anew after each change.
inline constexpr long long kTableComputeOff = 0;
inline constexpr long long kTableComputeOn = 1;

class SimTable : public SimClass<SimTable> {
public:
    static constexpr std::string_view kTypeName = "DrawingTable";
    static const MemberTable<SimTable>& members();

    using SimClass::SimClass;

    static std::shared_ptr<SimTable> read(const SessionInput& in, const Json& j,
                                          const std::string& path);
    Json toJson() const;

    // Makes rows x columns empty cells.
    void resize(std::size_t rows, std::size_t columns);
    std::size_t rows() const { return rowSizes.size(); }
    std::size_t columns() const { return columnSizes.size(); }
    SimTextObject& cell(std::size_t row, std::size_t column) const {
        return *cellObject(row, column);
    }
    const std::shared_ptr<SimTextObject>& cellObject(std::size_t row, std::size_t column) const {
        return cells[(row - 1) * columns() + (column - 1)];
    }

    double x = 0.0;
    double y = 0.0;
    long long anchorPoint = 0;
    long long computeMode = kTableComputeOn;      // a CatTableComputeMode
    long long lineWidth = kDefaultTableLineWidth; // an index of the thickness table
    std::vector<double> rowSizes;
    std::vector<double> columnSizes;
    std::vector<std::shared_ptr<SimTextObject>> cells; // row by row

private:
    std::size_t rowArg(const Call& call, std::size_t i) const;
    std::size_t columnArg(const Call& call, std::size_t i) const;
};

} // namespace polozkar::catia::sim
