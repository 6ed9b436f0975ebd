#pragma once

#include "core/new_table_plan.h"

#include <cstddef>
#include <string>
#include <vector>

namespace polozkar {

// A drawing table as CATIA holds it once a table-creation command has run its plan: sizes,
// texts and fonts in drawing units (millimetres), the position of its anchor point.
struct WrittenTable {
    double x = 0;
    double y = 0;
    long anchorPoint = 0;    // a CatTablePosition, 0 (top left) when the plan sets none
    long long lineWidth = 1; // an index of CATIA's line-thickness table
    std::vector<double> rowSizes;
    std::vector<double> columnSizes;
    std::vector<std::string> cells; // row by row from the top
    std::vector<double> fontSizes;  // one per row: every cell of a row gets the same size

    std::size_t rows() const { return rowSizes.size(); }
    std::size_t columns() const { return columnSizes.size(); }
    const std::string& cell(std::size_t row, std::size_t column) const {
        return cells[row * columns() + column];
    }
};

// What the plan's calls leave in the drawing, without CATIA: texts handed over for numbers
// read with "." as the decimal point (as the simulated session reads them), numbers handed over
// for texts written as their shortest text. Throws the error the command would end with: a
// size that is unset or no number (-2147024809), an anchor point outside 0 to 8
// (-2147024809), a line thickness that does not fit 32 bits (6), the plan's own failure.
WrittenTable writtenTable(const NewTablePlan& plan);

} // namespace polozkar
