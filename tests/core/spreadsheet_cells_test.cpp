/*
 * Checks how parts rows become spreadsheet cells: a caption row first, then one row of seven cells
 * per part, each cell with a text and an optional number. The count column is the one that can
 * carry a number, and its text stays as typed beside it. The decimal separator is an optional
 * second argument; without it "1,5" stays a text.
 */
#include "core/spreadsheet_cells.h"

#include <gtest/gtest.h>

namespace polozkar {
namespace {

// Position 0007 and sheet 12 would also read as numbers, so converting the wrong column shows up
// in the tests.
PartsRow rowWithCount(std::string count) {
    PartsRow row;
    row.cells = {"Šroub M8", "0007", std::move(count), "12", "Ocel", "M8x20", ""};
    return row;
}

TEST(SpreadsheetCells, TheFirstRowHoldsTheGridCaptionsAsTexts) {
    SheetRows sheet = spreadsheetCells({});
    ASSERT_EQ(sheet.size(), 1u);
    SheetRow expected;
    for (const char* caption :
         {"Jmeno", "Poz.", "kusů", "List", "Material", "Velikost", "Poznámka"})
        expected.push_back({caption, std::nullopt});
    EXPECT_EQ(sheet[0], expected);
}

// Apart from blanks around it, the whole text must read as a number: "2 ks" fails on what follows
// the 2, and 1e999 is too large for a double.
TEST(SpreadsheetCells, OnlyCountsThatReadAsNumbersBecomeNumbers) {
    struct Case {
        const char* count;
        std::optional<double> number;
    };
    const Case cases[] = {{"4", 4.0},
                          {" 12 ", 12.0},
                          {"1.5", 1.5},
                          {"", std::nullopt},
                          {"2 ks", std::nullopt},
                          {"1,5", std::nullopt},
                          {"1e999", std::nullopt}};
    for (const Case& c : cases) {
        SheetRows sheet = spreadsheetCells({rowWithCount(c.count)});
        ASSERT_EQ(sheet.size(), 2u);
        const SheetRow& row = sheet[1];
        ASSERT_EQ(row.size(), 7u);
        EXPECT_EQ(row[ColCount].number, c.number) << c.count;
        EXPECT_EQ(row[ColCount].text, c.count);
        // A position, a sheet number and the rest stay texts, whatever they look like.
        for (int column : {ColName, ColPosition, ColSheet, ColMaterial, ColSize, ColNote})
            EXPECT_FALSE(row[static_cast<std::size_t>(column)].number) << column;
        EXPECT_EQ(row[ColPosition].text, "0007");
    }
}

// The given separator works beside the point, so with a comma both 2,5 and 2.5 give 2.5. A text
// with two separators, such as 1.000,5, gets no number.
TEST(SpreadsheetCells, ACountWithTheUsersDecimalSeparatorIsANumber) {
    struct Case {
        const char* count;
        const char* separator;
        std::optional<double> number;
    };
    const Case cases[] = {{"2,5", ",", 2.5},
                          {" 2,5 ", ",", 2.5},
                          {"2.5", ",", 2.5},
                          {"1,5,5", ",", std::nullopt},
                          {"1.000,5", ",", std::nullopt},
                          {"2,5", ".", std::nullopt},
                          {"2,5 ks", ",", std::nullopt},
                          {"-0,25", ",", -0.25}};
    for (const Case& c : cases) {
        SheetRows sheet = spreadsheetCells({rowWithCount(c.count)}, c.separator);
        EXPECT_EQ(sheet[1][ColCount].number, c.number) << c.count << " " << c.separator;
        EXPECT_EQ(sheet[1][ColCount].text, c.count);
    }
}

} // namespace
} // namespace polozkar
