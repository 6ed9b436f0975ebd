#pragma once

#include "catia/value.h"
#include "core/error.h"
#include "core/parts_row.h"
#include "core/plan_value.h"

#include <cstddef>
#include <optional>
#include <variant>

namespace polozkar::catia {

// A planned value as an automation argument: unset goes as Empty.
inline Value toValue(const PlanValue& v) {
    if (const std::string* text = std::get_if<std::string>(&v))
        return *text;
    if (const double* number = std::get_if<double>(&v))
        return *number;
    return {};
}

// The grid row that has the focus; a command that needs one and finds none fails here.
inline const PartsRow& currentRow(const PartsList& grid, std::optional<std::size_t> current) {
    if (!current || *current >= grid.size())
        throw Error(errc::ObjectNotSet, "Neni vybrany zadny radek seznamu");
    return grid[*current];
}

} // namespace polozkar::catia
