#include "storage/text_losses.h"

#include "storage/cp1250.h"

#include <algorithm>

namespace polozkar {

namespace {

// The length of the UTF-8 sequence a lead byte starts; a stray byte counts as one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

std::string lineBreaksAsBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        out += c == '\r' || c == '\n' ? ' ' : c;
    }
    return out;
}

void TextLosses::note(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            lineBreaks = lineBreaks || lead == '\r' || lead == '\n';
            ++i;
            continue;
        }
        const std::string_view character = utf8.substr(i, sequenceLength(lead));
        i += character.size();
        if (utf8ToCp1250(character) == "?" &&
            std::find(characters.begin(), characters.end(), character) == characters.end())
            characters.emplace_back(character);
    }
}

void TextLosses::noteAtSignCell(std::string_view utf8) {
    if (atSignCells.size() < kMostAtSignCells &&
        std::find(atSignCells.begin(), atSignCells.end(), utf8) == atSignCells.end())
        atSignCells.emplace_back(utf8);
}

} // namespace polozkar
