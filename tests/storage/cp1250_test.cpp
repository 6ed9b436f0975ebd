/*
 * Checks the conversion between UTF-8 and Windows-1250 in both directions. Going to UTF-8 loses
 * nothing, as each of the 256 bytes must come back unchanged; going to bytes, whatever has no
 * place in the code page becomes a question mark.
 */
#include "storage/cp1250.h"

#include <gtest/gtest.h>

namespace polozkar {
namespace {

struct Letter {
    const char* utf8;
    unsigned char byte;
};

// Every Czech letter, small and capital, and a few signs Czech texts use.
constexpr Letter kLetters[] = {
    {"á", 0xE1}, {"č", 0xE8}, {"ď", 0xEF}, {"é", 0xE9}, {"ě", 0xEC},      {"í", 0xED}, {"ň", 0xF2},
    {"ó", 0xF3}, {"ř", 0xF8}, {"š", 0x9A}, {"ť", 0x9D}, {"ú", 0xFA},      {"ů", 0xF9}, {"ý", 0xFD},
    {"ž", 0x9E}, {"Á", 0xC1}, {"Č", 0xC8}, {"Ď", 0xCF}, {"É", 0xC9},      {"Ě", 0xCC}, {"Í", 0xCD},
    {"Ň", 0xD2}, {"Ó", 0xD3}, {"Ř", 0xD8}, {"Š", 0x8A}, {"Ť", 0x8D},      {"Ú", 0xDA}, {"Ů", 0xD9},
    {"Ý", 0xDD}, {"Ž", 0x8E}, {"€", 0x80}, {"„", 0x84}, {"“", 0x93},      {"–", 0x96}, {"°", 0xB0},
    {"×", 0xD7}, {"ß", 0xDF}, {"ˇ", 0xA1}, {"˙", 0xFF}, {"\u00A0", 0xA0},
};

TEST(Cp1250, LettersMapToTheirBytesBothWays) {
    for (const Letter& letter : kLetters) {
        std::string byte(1, static_cast<char>(letter.byte));
        EXPECT_EQ(utf8ToCp1250(letter.utf8), byte) << letter.utf8;
        EXPECT_EQ(cp1250ToUtf8(byte), letter.utf8) << int(letter.byte);
    }
}

TEST(Cp1250, MixedTextKeepsAsciiAsItIs) {
    // Each \x escape ends at the first character that is not a hex digit, here the "r" after \xED
    // and \x8A. A following letter from a to f would be taken into the number.
    EXPECT_EQ(utf8ToCp1250("Příruba 40x40, Šroub M8"), "P\xF8\xEDruba 40x40, \x8Aroub M8");
    EXPECT_EQ(cp1250ToUtf8("P\xF8\xEDruba 40x40, \x8Aroub M8"), "Příruba 40x40, Šroub M8");
    // The explicit length of 5 keeps the zero byte inside the text; without it the view would end
    // after "a".
    EXPECT_EQ(utf8ToCp1250(std::string_view("a\0b\r\n", 5)), std::string_view("a\0b\r\n", 5));
}

struct Encoding {
    // Becomes part of the test's name, so it must be unique and hold only ASCII letters, digits or
    // underscores.
    const char* name;
    std::string_view utf8;
    std::string_view bytes;
};

class Cp1250Substitution : public testing::TestWithParam<Encoding> {};

TEST_P(Cp1250Substitution, WritesOneQuestionMarkPerCharacterOrBrokenSequence) {
    EXPECT_EQ(utf8ToCp1250(GetParam().utf8), GetParam().bytes);
}

// A sequence that starts well and breaks off counts once: E2 82 before "z" gives "?z". Bytes that
// can never start or continue a valid sequence count one by one, so the surrogate ED A0 80 gives
// three marks, as A0 may not follow ED. U+0080 is well formed but has no byte, because 0x80 is the
// euro sign.
INSTANTIATE_TEST_SUITE_P(Cases, Cp1250Substitution,
                         testing::Values(Encoding{"OSlash", "ø", "?"}, Encoding{"Omega", "Ω", "?"},
                                         Encoding{"C1WithoutByte", "\u0080", "?"},
                                         Encoding{"NonBmp", "a\U0001F600b", "a?b"},
                                         Encoding{"NonBmpPair", "\U00010000\U0010FFFF", "??"},
                                         Encoding{"StrayContinuation", "a\x80z", "a?z"},
                                         Encoding{"TruncatedAtEnd", "a\xC3", "a?"},
                                         Encoding{"TruncatedBeforeAscii", "\xE2\x82z", "?z"},
                                         Encoding{"Overlong", "\xC0\xAF", "??"},
                                         Encoding{"OverlongThreeBytes", "\xE0\x80\xAF", "???"},
                                         Encoding{"Surrogate", "\xED\xA0\x80", "???"},
                                         Encoding{"BeyondUnicode", "\xF4\x90\x80\x80", "????"},
                                         Encoding{"InvalidLead", "\xFF\xFE", "??"}),
                         [](const testing::TestParamInfo<Encoding>& p) { return p.param.name; });

TEST(Cp1250, UndefinedBytesBecomeC1ControlsAndComeBack) {
    // Windows-1250 assigns no character to these five bytes. They map to the code point of the
    // same number, so 0x81 becomes U+0081, which is C2 81 in UTF-8.
    for (int byte : {0x81, 0x83, 0x88, 0x90, 0x98}) {
        std::string in(1, static_cast<char>(byte));
        std::string utf8 = cp1250ToUtf8(in);
        EXPECT_EQ(utf8, std::string({'\xC2', static_cast<char>(byte)})) << byte;
        EXPECT_EQ(utf8ToCp1250(utf8), in) << byte;
    }
}

TEST(Cp1250, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    std::string utf8 = cp1250ToUtf8(all);
    EXPECT_EQ(utf8ToCp1250(utf8), all);
}

} // namespace
} // namespace polozkar
