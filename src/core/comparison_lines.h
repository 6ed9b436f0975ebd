#pragma once

#include "core/parts_comparison.h"
#include "core/parts_row.h"

#include <cstddef>
#include <optional>
#include <string>

namespace polozkar {

// A comparison kept with the two lists it was made of. The lines of its three lists are made
// one at a time when asked for, so a window can show a million of them without making them all.
class ComparisonLines {
public:
    enum List { Added, Removed, Changed };

    // Compares `now` with `before`.
    ComparisonLines(PartsList before, PartsList now);

    const PartsComparison& comparison() const { return m_comparison; }
    const PartsList& before() const { return m_before; }

    std::size_t count(List list) const;
    // The line as describeComparison writes it; i below count(list).
    std::string line(List list, std::size_t i) const;
    // The grid row of an added or changed part at the time of the comparison; a removed part
    // has none.
    std::optional<std::size_t> gridRow(List list, std::size_t i) const;
    // The line of the most characters (the first of them), for a view to make room for it;
    // none in an empty list.
    std::optional<std::size_t> longestLine(List list) const;

private:
    PartsList m_before;
    PartsList m_now;
    PartsComparison m_comparison;
};

} // namespace polozkar
