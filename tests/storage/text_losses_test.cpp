/*
 * Checks what a text loses when written out: line breaks turn into blanks, and characters the code
 * page lacks are collected over several notes.
 */
#include "storage/text_losses.h"

#include <gtest/gtest.h>

namespace polozkar {
namespace {

TEST(TextLosses, EveryLineBreakBecomesOneBlank) {
    struct Case {
        const char* text;
        const char* written;
    };
    // CR LF counts as one break, so "\r\n\r\n" gives two blanks; "\n\r" is two separate breaks and
    // gives two as well.
    const Case cases[] = {{"Ocel\r\n11 523", "Ocel 11 523"},
                          {"a\rb\nc", "a b c"},
                          {"\r\n\r\n", "  "},
                          {"\n\r", "  "},
                          {"bez zlomu", "bez zlomu"},
                          {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(lineBreaksAsBlanks(c.text), c.written) << c.text;
}

TEST(TextLosses, NamesEachCharacterOutsideTheCodePageOnceAndTheLineBreaks) {
    TextLosses losses;
    losses.note("ø20 Příruba €");
    EXPECT_EQ(losses.characters, std::vector<std::string>{"ø"});
    EXPECT_FALSE(losses.lineBreaks);
    losses.note("Ø30, ø40 ✓");
    losses.note("Ocel\r\n11 523");
    // The second "ø" adds nothing, and the order is that of first appearance.
    EXPECT_EQ(losses.characters, (std::vector<std::string>{"ø", "Ø", "✓"}));
    EXPECT_TRUE(losses.lineBreaks);

    TextLosses none;
    none.note("Šroub M8 – ČSN 02 1101, 40×40 °C");
    EXPECT_FALSE(none.any());
}

} // namespace
} // namespace polozkar
