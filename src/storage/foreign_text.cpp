#include "storage/foreign_text.h"

namespace polozkar {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

unsigned char byteAt(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

// Well-formed UTF-8 with at least one character beyond ASCII. Windows-1250 text of Czech
// words nearly never is: a letter with a diacritic there is rarely followed by a byte of
// 0x80 to 0xBF.
bool isUtf8BeyondAscii(std::string_view bytes) {
    bool beyondAscii = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char lead = byteAt(bytes, i);
        std::size_t length = 1;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char c = byteAt(bytes, i + k);
            if (c < low || c > high)
                return false;
            low = 0x80;
            high = 0xBF;
        }
        beyondAscii = true;
        i += length;
    }
    return beyondAscii;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A lone surrogate or a last odd byte becomes U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool littleEndian) {
    auto unit = [&](std::size_t i) -> char32_t {
        const char32_t a = byteAt(bytes, i);
        const char32_t b = byteAt(bytes, i + 1);
        return littleEndian ? a | (b << 8) : (a << 8) | b;
    };
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t cp = unit(i);
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        appendUtf8(out, cp >= 0xD800 && cp <= 0xDFFF ? char32_t(0xFFFD) : cp);
    }
    if (i < bytes.size())
        appendUtf8(out, 0xFFFD);
    return out;
}

} // namespace

ForeignText foreignTextKind(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LEMark))
        return ForeignText::Utf16LE;
    if (bytes.starts_with(kUtf16BEMark))
        return ForeignText::Utf16BE;
    if (bytes.find('\0') != std::string_view::npos)
        return ForeignText::Binary;
    if (bytes.starts_with(kUtf8Mark) || isUtf8BeyondAscii(bytes))
        return ForeignText::Utf8;
    return ForeignText::None;
}

std::string_view foreignTextName(ForeignText kind) {
    switch (kind) {
    case ForeignText::Utf8:
        return "UTF-8";
    case ForeignText::Utf16LE:
    case ForeignText::Utf16BE:
        return "UTF-16";
    case ForeignText::Binary:
        return "binarni data";
    case ForeignText::None:
        break;
    }
    return "Windows-1250";
}

std::optional<std::string> foreignTextAsUtf8(std::string_view bytes, ForeignText kind) {
    switch (kind) {
    case ForeignText::Utf8:
        if (bytes.starts_with(kUtf8Mark))
            bytes.remove_prefix(kUtf8Mark.size());
        return std::string(bytes);
    case ForeignText::Utf16LE:
    case ForeignText::Utf16BE:
        return utf16ToUtf8(bytes.substr(2), kind == ForeignText::Utf16LE);
    case ForeignText::None:
    case ForeignText::Binary:
        break;
    }
    return std::nullopt;
}

} // namespace polozkar
