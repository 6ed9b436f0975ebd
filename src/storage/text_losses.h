#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace polozkar {

// The files beside the program are lines of Windows-1250 text without an escape: a character
// outside the code page is written as "?", and a line break inside a cell or an item (CR LF,
// CR or LF) as one blank, so that the file reads back line for line.

std::string lineBreaksAsBlanks(std::string_view text);

// What such a file cannot hold of the texts written into it.
struct TextLosses {
    // Enough of the cells in the at-sign form to name them and show that there are more.
    static constexpr std::size_t kMostAtSignCells = 21;

    std::vector<std::string> characters; // outside the code page, each once, in UTF-8
    bool lineBreaks = false;
    // Row-format cells written in their at-sign form (row_line.h), each once, in UTF-8.
    std::vector<std::string> atSignCells;

    bool any() const { return lineBreaks || !characters.empty() || !atSignCells.empty(); }
    void note(std::string_view utf8);
    void noteAtSignCell(std::string_view utf8);
    bool operator==(const TextLosses&) const = default;
};

} // namespace polozkar
