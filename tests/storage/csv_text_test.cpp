/*
 * Checks the text built from rows of cells: byte order mark, semicolons, CRLF after each row,
 * quoting, protection against formulas, and decimal commas. A cell holds a text and an optional
 * number, and the number decides which rules apply.
 */
#include "storage/csv_text.h"

#include <gtest/gtest.h>

namespace polozkar {
namespace {

// Without a number the cell is treated as text, even if it looks like "-5".
SheetCell text(std::string t) {
    return {std::move(t), std::nullopt};
}

TEST(CsvText, StartsWithTheByteOrderMarkAndEndsEveryRowWithCrLf) {
    EXPECT_EQ(csvText({{text("Jmeno"), text("kusů")}, {text("Příruba"), {"2", 2.0}}}),
              "\xEF\xBB\xBFJmeno;kusů\r\nPříruba;2\r\n");
    EXPECT_EQ(csvText({}), "\xEF\xBB\xBF");
}

TEST(CsvText, CellsAreQuotedOnlyWhereTheyHoldASeparatorAQuoteOrALineBreak) {
    struct Case {
        const char* cell;
        const char* written;
    };
    // A quote inside a quoted cell is doubled, so a single quote is written as four: opening, two
    // for the character, closing.
    const Case cases[] = {
        {"", ""},
        {"0001", "0001"},
        {" M8, 20 ", " M8, 20 "},
        {"a;b", "\"a;b\""},
        {"Trubka 1\" ", "\"Trubka 1\"\" \""},
        {"\"", "\"\"\"\""},
        {"dva\r\nradky", "\"dva\r\nradky\""},
        {"jen\nLF", "\"jen\nLF\""},
        {"jen\rCR", "\"jen\rCR\""},
        {"tab\tuvnitr", "tab\tuvnitr"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csvText({{text("x"), text(c.cell), text("y")}}),
                  std::string("\xEF\xBB\xBFx;") + c.written + ";y\r\n")
            << c.cell;
}

TEST(CsvText, ATextThatWouldRunAsAFormulaGetsALeadingApostrophe) {
    struct Case {
        const char* cell;
        const char* written;
    };
    // The apostrophe goes in before quoting, so "=A1;B1" has it inside the quotes. Plain signed
    // numbers such as "-2,5" stay as they are, but a lone "-" does not.
    const Case cases[] = {
        {"=1+2", "'=1+2"},
        {"@SUM(1+1)", "'@SUM(1+1)"},
        {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
        {"-2+3", "'-2+3"},
        {"=A1;B1", "\"'=A1;B1\""},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        {"-5", "-5"},
        {"+3", "+3"},
        {"-2,5", "-2,5"},
        {"-", "'-"},
        {"a=1", "a=1"},
        {"M8-20", "M8-20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csvText({{text(c.cell)}}), std::string("\xEF\xBB\xBF") + c.written + "\r\n")
            << c.cell;
    // Numbers are numbers, whatever their sign.
    EXPECT_EQ(csvText({{{"-5", -5.0}}}), "\xEF\xBB\xBF-5\r\n");
}

TEST(CsvText, NumbersAreWrittenWithADecimalComma) {
    struct Case {
        double number;
        const char* written;
    };
    const Case cases[] = {{4, "4"}, {1.5, "1,5"}, {-0.25, "-0,25"}, {1000, "1000"}};
    // The cell's text differs from its number to show that the number is what gets written.
    for (const Case& c : cases)
        EXPECT_EQ(csvText({{{"as typed", c.number}}}),
                  std::string("\xEF\xBB\xBF") + c.written + "\r\n")
            << c.number;
}

} // namespace
} // namespace polozkar
