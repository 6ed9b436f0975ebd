#pragma once

#include "core/parts_comparison.h"

#include <string>

namespace polozkar::test {

// A comparison in short: "+N" an added grid row, "-B" a removed row of the earlier list,
// "B>N:c,c" a changed part with the columns that differ; blank-separated in that order.
inline std::string brief(const PartsComparison& comparison) {
    std::string out;
    auto item = [&](const std::string& text) { out += (out.empty() ? "" : " ") + text; };
    for (std::size_t n : comparison.added)
        item("+" + std::to_string(n));
    for (std::size_t b : comparison.removed)
        item("-" + std::to_string(b));
    for (const ChangedPart& part : comparison.changed) {
        std::string columns;
        for (std::size_t c = 0; c < ColumnCount; ++c)
            if (part.columns.test(c))
                columns += (columns.empty() ? "" : ",") + std::to_string(c);
        item(std::to_string(part.before) + ">" + std::to_string(part.now) + ":" + columns);
    }
    return out;
}

} // namespace polozkar::test
