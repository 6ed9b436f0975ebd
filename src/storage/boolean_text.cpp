/*
 * Turns a flag into its word and reads one back, trying the words first and a number only when
 * none matches.
 */
#include "storage/boolean_text.h"

#include "core/number_text.h"
#include "core/text_util.h"

namespace polozkar {

std::string_view booleanWord(bool value) {
    return value ? "True" : "False";
}

std::optional<bool> parseBooleanText(std::string_view text) {
    text = trimSpaces(text);
    if (equalsNoCase(text, "True") || equalsNoCase(text, "Pravda"))
        return true;
    if (equalsNoCase(text, "False") || equalsNoCase(text, "Nepravda"))
        return false;
    // The comparison is exact, so 0.5 counts as true.
    if (std::optional<double> number = readNumberText(text))
        return *number != 0.0;
    return std::nullopt;
}

} // namespace polozkar
