/*
 * Checks the text form of the product tree: the built-in sample, the helper that appends one line,
 * and the two ways of building an assembly key, which must agree.
 */
#include "core/text_util.h"
#include "core/tree_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace polozkar {
namespace {

using ::testing::Contains;

TEST(SampleTreeText, ThirtyTwoLinesBetweenLineEnds) {
    const std::string& text = sampleTreeText();
    ASSERT_TRUE(text.starts_with("\r\n"));
    ASSERT_TRUE(text.ends_with("\r\n"));
    // Dropping two characters at each end removes the outer line ends; otherwise the split would
    // give an empty first and last piece, 34 instead of 32.
    const auto lines = splitView(std::string_view(text).substr(2, text.size() - 4), "\r\n");
    EXPECT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines.front(), "0\tProduct1");
    EXPECT_EQ(lines[1], "1\tPart 77\tProduct1");
    EXPECT_EQ(lines[5], "1\tProduct2.2\tProduct1\tProduct1|||||Product2.2*1*");
    EXPECT_THAT(lines, Contains("3\tPart 12\tProduct1|||||Product2.2*3*|||||Product3.1*4*"));
    EXPECT_EQ(lines.back(), "1\tPart 12\tProduct1");
    EXPECT_EQ(text.find('\n'), 1u);
    // A line feed followed directly by a carriage return would mean an empty line between two line
    // ends.
    EXPECT_EQ(text.find("\n\r"), std::string::npos);
}

TEST(TreeTextLines, Zapsat) {
    std::string text;
    zapsat(text, "0\tP");
    // An empty line still gets its line end, hence the two in a row before "1\tX\tP".
    zapsat(text, "");
    zapsat(text, "1\tX\tP");
    EXPECT_EQ(text, "\r\n0\tP\r\n\r\n1\tX\tP");
}

TEST(TreeTextLines, AssemblyKey) {
    const struct {
        const char* parent;
        const char* name;
        long long ordinal;
        // The key is parent, five bars, name, then the ordinal between stars: "P", " S " and 12
        // give "P||||| S *12*", with blanks kept and stars in a name not escaped.
        const char* key;
    } cases[] = {
        {"Product1", "Product2.2", 1, "Product1|||||Product2.2*1*"},
        {"Product1|||||Product2.2*3*", "Product3.1", 4,
         "Product1|||||Product2.2*3*|||||Product3.1*4*"},
        {"P", " S ", 12, "P||||| S *12*"},
        {"", "", 0, "|||||*0*"},
        {"R", "A*1*", 1234567890123, "R|||||A*1**1234567890123*"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(assemblyKey(c.parent, c.name, c.ordinal), c.key) << c.key;
        std::string inPlace = c.parent;
        appendAssemblyKey(inPlace, c.name, c.ordinal);
        EXPECT_EQ(inPlace, c.key);
    }
}

} // namespace
} // namespace polozkar
