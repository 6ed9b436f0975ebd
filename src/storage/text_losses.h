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
    std::vector<std::string> characters; // outside the code page, each once, in UTF-8
    bool lineBreaks = false;

    bool any() const { return lineBreaks || !characters.empty(); }
    void note(std::string_view utf8);
    bool operator==(const TextLosses&) const = default;
};

} // namespace polozkar
