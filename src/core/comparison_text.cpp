#include "core/comparison_text.h"

#include <string_view>

namespace polozkar {

namespace {

// The pieces of a line in their order, for the line itself and for its length.
template <class Put> void labelPieces(const PartsRow& row, Put&& put) {
    // The name, and the position where the row has one: names may occur twice.
    put(row.name());
    const std::string& position = row.cells[ColPosition];
    if (position.empty())
        return;
    put(" (Poz. ");
    put(position);
    put(")");
}

template <class Put>
void changePieces(const ChangedPart& part, const PartsRow& before, const PartsRow& now, Put&& put) {
    labelPieces(now, put);
    put(":");
    std::string_view separator = " ";
    for (int c = 0; c < ColumnCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (!part.columns.test(i))
            continue;
        put(separator);
        put(kColumnCaptions[i]);
        put(" „");
        put(before.cells[i]);
        put("“ → „");
        put(now.cells[i]);
        put("“");
        separator = "; ";
    }
}

std::string joined(auto&& pieces) {
    std::string line;
    pieces([&](std::string_view piece) { line += piece; });
    return line;
}

std::size_t characters(auto&& pieces) {
    std::size_t count = 0;
    pieces([&](std::string_view piece) {
        // Every byte that does not continue a UTF-8 sequence starts a character.
        for (char c : piece)
            count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return count;
}

} // namespace

std::string partLabel(const PartsRow& row) {
    return joined([&](auto&& put) { labelPieces(row, put); });
}

std::size_t partLabelLength(const PartsRow& row) {
    return characters([&](auto&& put) { labelPieces(row, put); });
}

std::string changeLine(const ChangedPart& part, const PartsRow& before, const PartsRow& now) {
    return joined([&](auto&& put) { changePieces(part, before, now, put); });
}

std::size_t changeLineLength(const ChangedPart& part, const PartsRow& before, const PartsRow& now) {
    return characters([&](auto&& put) { changePieces(part, before, now, put); });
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
