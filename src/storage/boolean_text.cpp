#include "storage/boolean_text.h"

#include "core/text_util.h"

namespace polozkar {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool equalsNoCase(std::string_view text, std::string_view word) {
    return text.size() == word.size() && startsWithNoCase(text, word);
}

// Whether the text is a decimal number, and if so whether it is other than zero.
std::optional<bool> numberIsNonZero(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    bool digits = false;
    bool nonZero = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            digits = true;
            nonZero = nonZero || s[i] != '0';
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t exponentStart = i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        if (i == exponentStart)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    return nonZero;
}

} // namespace

std::string_view booleanWord(bool value) {
    return value ? "True" : "False";
}

std::optional<bool> parseBooleanText(std::string_view text) {
    text = trimSpaces(text);
    if (equalsNoCase(text, "True") || equalsNoCase(text, "Pravda"))
        return true;
    if (equalsNoCase(text, "False") || equalsNoCase(text, "Nepravda"))
        return false;
    return numberIsNonZero(text);
}

} // namespace polozkar
