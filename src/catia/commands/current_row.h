#pragma once

#include "core/error.h"
#include "core/parts_row.h"

#include <cstddef>
#include <optional>

namespace polozkar::catia {

// The grid row that has the focus (0-based), or none.
inline const PartsRow* findCurrentRow(const PartsList& grid, std::optional<std::size_t> current) {
    return current && *current < grid.size() ? &grid[*current] : nullptr;
}

// The error of a command that needs the row and has none.
inline Error noCurrentRowError() {
    return Error(errc::ObjectNotSet, "Neni vybrany zadny radek seznamu");
}

// The same for a command that needs the row: without one it fails here.
inline const PartsRow& currentRow(const PartsList& grid, std::optional<std::size_t> current) {
    const PartsRow* row = findCurrentRow(grid, current);
    if (!row)
        throw noCurrentRowError();
    return *row;
}

} // namespace polozkar::catia
