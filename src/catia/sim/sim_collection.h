#pragma once

#include "catia/automation_errors.h"
#include "catia/sim/sim_args.h"
#include "catia/sim/sim_object.h"

#include <optional>
#include <span>
#include <string_view>

namespace polozkar::catia::sim {

// "Count" and "Item" by 1-based position, which every collection of simulated objects answers
// alike; nothing for any other member. what names an element in the error texts.
template <typename Items>
std::optional<Value> countOrItem(std::string_view member, std::span<const Value> args,
                                 const Items& items, std::string_view what) {
    if (memberIs(member, "Count")) {
        expectArgCount(member, args, 0);
        return Value(static_cast<long long>(items.size()));
    }
    if (memberIs(member, "Item")) {
        expectArgCount(member, args, 1);
        return Value(handle(items[indexArg(member, args[0], items.size(), what) - 1]));
    }
    return std::nullopt;
}

} // namespace polozkar::catia::sim
