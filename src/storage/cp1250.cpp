#include "storage/cp1250.h"

#include <algorithm>
#include <array>

namespace polozkar {

namespace {

// Code points of the bytes 0x80 to 0xFF.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // 0xF8
};

struct ByteOf {
    char32_t codePoint;
    unsigned char byte;
};

// The same table sorted by code point, for the way back.
constexpr std::array<ByteOf, 128> kByCodePoint = [] {
    std::array<ByteOf, 128> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = {kHighHalf[i], static_cast<unsigned char>(0x80 + i)};
    std::sort(table.begin(), table.end(),
              [](const ByteOf& a, const ByteOf& b) { return a.codePoint < b.codePoint; });
    return table;
}();

// Direct look-up for the Latin letters, where nearly all of a Czech text's characters are.
constexpr char32_t kDirectLimit = 0x0300;
constexpr std::array<unsigned char, kDirectLimit> kDirect = [] {
    std::array<unsigned char, kDirectLimit> table{};
    for (std::size_t i = 0; i < kHighHalf.size(); ++i)
        if (kHighHalf[i] < kDirectLimit)
            table[kHighHalf[i]] = static_cast<unsigned char>(0x80 + i);
    return table;
}();

char encodeCodePoint(char32_t cp) {
    if (cp < kDirectLimit)
        return kDirect[cp] != 0 ? static_cast<char>(kDirect[cp]) : '?';
    auto it = std::lower_bound(kByCodePoint.begin(), kByCodePoint.end(), cp,
                               [](const ByteOf& e, char32_t v) { return e.codePoint < v; });
    if (it != kByCodePoint.end() && it->codePoint == cp)
        return static_cast<char>(it->byte);
    return '?';
}

unsigned char byteAt(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

// UTF-8 length of the character of a byte above 0x7F: two or three bytes.
std::size_t utf8Length(unsigned char byte) {
    return kHighHalf[byte - 0x80u] < 0x800 ? 2 : 3;
}

} // namespace

std::string utf8ToCp1250(std::string_view utf8) {
    // Each character or broken sequence gives one byte, so the result is never longer.
    std::string out(utf8.size(), '\0');
    char* o = out.data();
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char lead = byteAt(utf8, i);
        if (lead < 0x80) {
            *o++ = static_cast<char>(lead);
            ++i;
            continue;
        }

        // A multi-byte sequence; the ranges of the second byte exclude overlong forms,
        // surrogates and code points beyond U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        char32_t cp = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0Fu;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07u;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        }
        if (length == 0) {
            *o++ = '?';
            ++i;
            continue;
        }
        // A broken sequence gives one "?" for the bytes read up to the break.
        std::size_t k = 1;
        for (; k < length && i + k < utf8.size(); ++k) {
            unsigned char c = byteAt(utf8, i + k);
            if (c < low || c > high)
                break;
            cp = (cp << 6) | (c & 0x3Fu);
            low = 0x80;
            high = 0xBF;
        }
        *o++ = k == length ? encodeCodePoint(cp) : '?';
        i += k;
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

std::string cp1250ToUtf8(std::string_view bytes) {
    std::size_t size = 0;
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        size += byte < 0x80 ? 1 : utf8Length(byte);
    }
    std::string out(size, '\0');
    char* o = out.data();
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            *o++ = c;
            continue;
        }
        char32_t cp = kHighHalf[byte - 0x80u];
        if (cp < 0x800) {
            *o++ = static_cast<char>(0xC0 | (cp >> 6));
        } else {
            *o++ = static_cast<char>(0xE0 | (cp >> 12));
            *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        }
        *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

} // namespace polozkar
