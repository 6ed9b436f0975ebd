#pragma once

#include "catia/automation/value.h"
#include "core/plan_value.h"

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

} // namespace polozkar::catia
