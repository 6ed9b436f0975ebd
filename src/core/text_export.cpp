/*
 * Lays out one grid row as six texts on a single line: y stays at 100 while x runs from 100 to
 * 160.
 */
#include "core/text_export.h"

#include "core/number_text.h"

namespace polozkar {

namespace {
std::string positionText(const std::string& position) {
    double value = leadingNumber(position);
    std::string text = shortestNumberText(value);
    // The blank stands where a minus sign would, so "0012" becomes " 12".
    return value >= 0 ? " " + text : text;
}
} // namespace

RowTexts rowTexts(const PartsRow& row) {
    constexpr double y = 100;
    RowTexts out;
    out.texts = {{
        {positionText(row.cells[ColPosition]), 100, y},
        {row.cells[ColName], 120, y},
        {row.cells[ColCount], 130, y},
        {row.cells[ColSize], 140, y},
        {row.cells[ColMaterial], 150, y},
        {row.cells[ColNote], 160, y},
    }};
    return out;
}

} // namespace polozkar
