#pragma once

#include "core/parts_comparison.h"

#include <cstddef>
#include <string>
#include <vector>

namespace polozkar {

// The three lists of a comparison as the user reads them, one line per part.
struct ComparisonText {
    std::vector<std::string> added;   // "Part 9 (Poz. 0004)"
    std::vector<std::string> removed; // likewise, from the earlier table
    // "Part 12 (Poz. 0003): kusů „4“ → „5“; Material „“ → „S235“", the cells in column order
    // and the current name first; a renamed part starts with "Jmeno „old“ → „new“".
    std::vector<std::string> changed;
};

// One line of each list: an added or removed part, a changed one with its cells; and its
// length in characters, without making it.
std::string partLabel(const PartsRow& row);
std::size_t partLabelLength(const PartsRow& row);
std::string changeLine(const ChangedPart& part, const PartsRow& before, const PartsRow& now);
std::size_t changeLineLength(const ChangedPart& part, const PartsRow& before, const PartsRow& now);

ComparisonText describeComparison(const PartsComparison& comparison, const PartsList& before,
                                  const PartsList& now);

// The status text after a comparison: "Porovnani ok: pridano 1, odebrano 0, zmeneno 2".
std::string comparisonStatus(const PartsComparison& comparison);

} // namespace polozkar
