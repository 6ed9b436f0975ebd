#include "core/comparison_lines.h"

#include "core/comparison_text.h"

#include <utility>

namespace polozkar {

ComparisonLines::ComparisonLines(PartsList before, PartsList now)
    : m_before(std::move(before)), m_now(std::move(now)),
      m_comparison(compareParts(m_before, m_now)) {}

std::size_t ComparisonLines::count(List list) const {
    switch (list) {
    case Added:
        return m_comparison.added.size();
    case Removed:
        return m_comparison.removed.size();
    case Changed:
        return m_comparison.changed.size();
    }
    return 0;
}

std::string ComparisonLines::line(List list, std::size_t i) const {
    switch (list) {
    case Added:
        return partLabel(m_now[m_comparison.added[i]]);
    case Removed:
        return partLabel(m_before[m_comparison.removed[i]]);
    case Changed: {
        const ChangedPart& part = m_comparison.changed[i];
        return changeLine(part, m_before[part.before], m_now[part.now]);
    }
    }
    return {};
}

std::optional<std::size_t> ComparisonLines::gridRow(List list, std::size_t i) const {
    if (list == Added)
        return m_comparison.added[i];
    if (list == Changed)
        return m_comparison.changed[i].now;
    return std::nullopt;
}

std::optional<std::size_t> ComparisonLines::longestLine(List list) const {
    std::optional<std::size_t> longest;
    std::size_t most = 0;
    for (std::size_t i = 0; i < count(list); ++i) {
        std::size_t length = 0;
        switch (list) {
        case Added:
            length = partLabelLength(m_now[m_comparison.added[i]]);
            break;
        case Removed:
            length = partLabelLength(m_before[m_comparison.removed[i]]);
            break;
        case Changed: {
            const ChangedPart& part = m_comparison.changed[i];
            length = changeLineLength(part, m_before[part.before], m_now[part.now]);
            break;
        }
        }
        if (!longest || length > most) {
            longest = i;
            most = length;
        }
    }
    return longest;
}

} // namespace polozkar
