#include "core/comparison_text.h"

namespace polozkar {

namespace {

std::string quoted(const std::string& text) {
    return "„" + text + "“";
}

} // namespace

// The name, and the position where the row has one: names may occur twice.
std::string partLabel(const PartsRow& row) {
    const std::string& position = row.cells[ColPosition];
    if (position.empty())
        return row.name();
    return row.name() + " (Poz. " + position + ")";
}

std::string changeLine(const ChangedPart& part, const PartsRow& before, const PartsRow& now) {
    std::string line = partLabel(now) + ":";
    const char* separator = " ";
    for (int c = 0; c < ColumnCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (!part.columns.test(i))
            continue;
        line += separator;
        line += kColumnCaptions[i];
        line += " " + quoted(before.cells[i]) + " → " + quoted(now.cells[i]);
        separator = "; ";
    }
    return line;
}

ComparisonText describeComparison(const PartsComparison& comparison, const PartsList& before,
                                  const PartsList& now) {
    ComparisonText text;
    for (std::size_t n : comparison.added)
        text.added.push_back(partLabel(now[n]));
    for (std::size_t b : comparison.removed)
        text.removed.push_back(partLabel(before[b]));
    for (const ChangedPart& part : comparison.changed)
        text.changed.push_back(changeLine(part, before[part.before], now[part.now]));
    return text;
}

std::string comparisonStatus(const PartsComparison& comparison) {
    return "Porovnani ok: pridano " + std::to_string(comparison.added.size()) + ", odebrano " +
           std::to_string(comparison.removed.size()) + ", zmeneno " +
           std::to_string(comparison.changed.size());
}

} // namespace polozkar
