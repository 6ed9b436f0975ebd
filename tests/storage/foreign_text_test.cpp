#include "storage/foreign_text.h"

#include <gtest/gtest.h>

namespace polozkar {
namespace {

using namespace std::string_view_literals;

TEST(ForeignText, TellsWhatAFileMeantForWindows1250Holds) {
    struct Case {
        std::string_view bytes;
        ForeignText kind;
        std::optional<std::string> utf8;
    };
    const Case cases[] = {
        {"Ocel\r\nD\xF8\xEDvo\r\n", ForeignText::None, std::nullopt},
        {"", ForeignText::None, std::nullopt},
        {"ASCII only\r\n", ForeignText::None, std::nullopt},
        {"\xFF\xFEO\0c\0e\0l\0\r\0\n\0\xF8\0"sv, ForeignText::Utf16LE, "Ocel\r\nø"},
        {"\xFE\xFF\0O\0k\x01\x59"sv, ForeignText::Utf16BE, "Okř"},
        {"\xFF\xFE\x3D\xD8\x00\xDE"sv, ForeignText::Utf16LE, "\xF0\x9F\x98\x80"},
        {"\xEF\xBB\xBFOcel", ForeignText::Utf8, "Ocel"},
        {"D\xC5\x99"
         "evo\r\n\xC3\xB8"
         "20",
         ForeignText::Utf8, "Dřevo\r\nø20"},
        {"PK\x03\x04\x14\0\0\0"sv, ForeignText::Binary, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(foreignTextKind(c.bytes), c.kind) << c.bytes;
        EXPECT_EQ(foreignTextAsUtf8(c.bytes, c.kind), c.utf8) << c.bytes;
    }
    EXPECT_EQ(foreignTextName(ForeignText::Utf16BE), "UTF-16");
}

} // namespace
} // namespace polozkar
