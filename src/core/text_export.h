#pragma once

#include "core/parts_row.h"

#include <array>
#include <string>

namespace polozkar {

// One text of the text export: "Texts.Add"(text, x, y), then SetFontName(0, 0, font name) and
// SetFontSize(0, 0, font size) on it.
struct PlacedText {
    std::string text;
    double x = 0;
    double y = 0;
    bool operator==(const PlacedText&) const = default;
};

struct RowTexts {
    std::array<PlacedText, 6> texts;
    std::string fontName = "Arial (TrueType)";
    double fontSize = 3.5;
};

// The six texts of one grid row side by side, in the order they are created: the position
// as a number (a leading blank when it is not below 0), name, count, size, material, note.
// Texts are written as they are: no diameter rule here.
RowTexts rowTexts(const PartsRow& row);

} // namespace polozkar
