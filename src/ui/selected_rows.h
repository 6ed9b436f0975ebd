#pragma once

#include <QItemSelection>
#include <cstddef>
#include <vector>

namespace polozkar::ui {

// The top-level rows of a flat model whose every column lies in selection, ascending, in one
// pass over the ranges. QItemSelectionModel::isRowSelected and selectedRows copy the whole
// selection for every row asked about, which is quadratic on a selection of many pieces.
std::vector<std::size_t> wholeSelectedRows(const QItemSelection& selection, int rowCount,
                                           int columnCount);

} // namespace polozkar::ui
