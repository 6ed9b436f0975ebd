/*
 * Trims, splits and compares text byte by byte, with no locale involved. The trimming and
 * splitting functions return views into their argument, so the source text must outlive the
 * results.
 */
#include "core/text_util.h"

namespace polozkar {

namespace {
std::string_view trimAny(std::string_view s, std::string_view chars) {
    std::size_t b = s.find_first_not_of(chars);
    // Text made only of chars, or empty text, ends here, so the search from the back below always
    // finds something.
    if (b == std::string_view::npos)
        return {};
    std::size_t e = s.find_last_not_of(chars);
    return s.substr(b, e - b + 1);
}
} // namespace

std::string_view trimSpaces(std::string_view s) {
    return trimAny(s, " ");
}

std::string_view trimBlanks(std::string_view s) {
    return trimAny(s, " \t");
}

// Clears out but lets the caller reuse the vector from line to line. sep needs at least one
// character, since its length moves start past a match. Splitting "a;b;" at ";" gives "a", "b" and
// an empty last piece.
void splitInto(std::string_view s, std::string_view sep, std::vector<std::string_view>& out) {
    out.clear();
    std::size_t start = 0;
    while (true) {
        // The one-character search goes straight to memchr; tree texts are split at every TAB.
        std::size_t at = sep.size() == 1 ? s.find(sep.front(), start) : s.find(sep, start);
        if (at == std::string_view::npos) {
            out.push_back(s.substr(start));
            return;
        }
        out.push_back(s.substr(start, at - start));
        start = at + sep.size();
    }
}

std::vector<std::string_view> splitView(std::string_view s, std::string_view sep) {
    std::vector<std::string_view> out;
    splitInto(s, sep, out);
    return out;
}

namespace {
char lower(char c) {
    // Only the 26 ASCII capitals change, so the bytes of multi-byte UTF-8 letters pass through
    // untouched.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && equalsNoCase(s.substr(0, prefix.size()), prefix);
}

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = lower(c);
    return out;
}

bool containsNoCase(std::string_view s, std::string_view needle) {
    if (needle.size() > s.size())
        return false;
    // The sum on the left avoids an unsigned subtraction. An empty needle is found at once, even
    // in an empty text.
    for (std::size_t i = 0; i + needle.size() <= s.size(); ++i)
        if (equalsNoCase(s.substr(i, needle.size()), needle))
            return true;
    return false;
}

} // namespace polozkar
