#include "core/parameter_text.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace polozkar {
namespace {

using test::ThrowsError;
using ::testing::ElementsAre;

TableLayout full(const std::string& text) {
    return parseTableLayout(text, WidthKey::FullTable);
}

TEST(ParameterText, DefaultTextGivesTheDefaultLayout) {
    TableLayout l = full(defaultParameterText());
    EXPECT_EQ(l.x, 100);
    EXPECT_EQ(l.y, 100);
    EXPECT_THAT(*l.columnMap, ElementsAre("1", "0", "2", "5", "4", "6", "3"));
    EXPECT_EQ(l.columnMapLine, 3u);
    EXPECT_THAT(*l.widths, ElementsAre(13.88, 43.67, 15.76, 37.51, 34.61, 31.53, 14.68));
    EXPECT_THAT(*l.headers, ElementsAre("Pozice", "nazev", "Kusu", "Ciste rozmery", "Material",
                                        "Poznamka", "List"));
    EXPECT_EQ(l.row1Height, 4.9);
    EXPECT_EQ(l.otherRowHeight, 6.8);
    EXPECT_EQ(l.freeRows, 5);
    EXPECT_EQ(l.headerFontSize, 2.5);
    EXPECT_EQ(l.bodyFontSize, 3);
    EXPECT_EQ(l.lineThickness, 2);
    EXPECT_EQ(l.fontName, std::nullopt);
    EXPECT_EQ(l.anchorPoint, std::nullopt);
}

TEST(ParameterText, OneRowTableReadsTheSecondWidthLine) {
    TableLayout l = parseTableLayout(defaultParameterText(), WidthKey::OneRow);
    EXPECT_THAT(*l.widths, ElementsAre(13.88, 43.67, 15.76, 37.51, 34.61, 44.6, 14.68));
    EXPECT_THAT(*l.columnMap, ElementsAre("1", "0", "2", "5", "4", "6", "3"));
    EXPECT_EQ(l.freeRows, 5);
}

TEST(ParameterText, EmptyTextLeavesEveryFieldUnset) {
    TableLayout l = full("");
    EXPECT_FALSE(l.columnMap || l.widths || l.headers || l.row1Height || l.otherRowHeight ||
                 l.fontName || l.x || l.y || l.freeRows || l.headerFontSize || l.bodyFontSize ||
                 l.lineThickness || l.anchorPoint);
}

TEST(ParameterText, LinesAndKeysAsTyped) {
    const struct {
        const char* text;
        std::optional<double> x;
        std::optional<double> y;
    } cases[] = {
        {"/pozice; 100 ;7.5x", 100, 7.5},
        {"/pozice;12,5;3", 12.5, 3},
        {"/pozice;12.5,3;1,2.5", 12.5, 1.2},
        {"/pozice;1,5e1;,5", 15, 0.5},
        {"/pozice;1 2,5 ;-0,25", 12.5, -0.25},
        {"/pozice;,;1,,5", 0, 1},
        {"/pozice;1 5;-2E1", 15, -20},
        {"/pozice;;abc", 0, 0},
        {"/pozice;1;2;3", 1, 2},
        {"/Pozice;1;1", std::nullopt, std::nullopt},
        {" /pozice;1;1", std::nullopt, std::nullopt},
        {"/pozice ;1;1", std::nullopt, std::nullopt},
        {"-/pozice;1;1", std::nullopt, std::nullopt},
        {"/pozice", std::nullopt, std::nullopt},
        {"/pozice;1;1\r\n/pozice;2;3", 2, 3},
        {"/pozice;1;1\r\n/pozice;2;3\r\n", 2, 3},
        {"\r\n\r\n/pozice;4;5\r\n\r\n", 4, 5},
        // A lone LF or CR ends no line: the rest stays in the last value.
        {"/pozice;1;2\n/pozice;3;4", 1, 2},
        {"/pozice;7\n/pozice;8", 7, 8},
        {"/pozice;1;2\r/pozice;3;4", 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        TableLayout l = full(c.text);
        EXPECT_EQ(l.x, c.x);
        EXPECT_EQ(l.y, c.y);
    }
}

TEST(ParameterText, TextValuesStayAsTypedAndEmptyIsNotUnset) {
    TableLayout l = full("/fontname;Arial (TrueType)\r\n"
                         "/hlavicka;Poz.;;Kusů; ;Materiál;Poznámka;List;navic");
    EXPECT_EQ(l.fontName, "Arial (TrueType)");
    EXPECT_THAT(*l.headers, ElementsAre("Poz.", "", "Kusů", " ", "Materiál", "Poznámka", "List"));
}

// Sizes are number values too: "." or "," is the decimal separator, so the read-back text's
// regional form reads as the default text's.
TEST(ParameterText, NumberValuesReadTheLeadingNumber) {
    const struct {
        const char* line;
        std::optional<double> TableLayout::*field;
        double value;
    } cases[] = {
        {"/tlouska_cary;2 ", &TableLayout::lineThickness, 2},
        {"/tlouska_cary;0.35", &TableLayout::lineThickness, 0.35},
        {"/volny;", &TableLayout::freeRows, 0},
        {"/volny;3 radky", &TableLayout::freeRows, 3},
        {"/volny;-1", &TableLayout::freeRows, -1},
        {"/fontsize1;2,5", &TableLayout::headerFontSize, 2.5},
        {"/fontsize1;2.5", &TableLayout::headerFontSize, 2.5},
        {"/fontsize2;3,5,1", &TableLayout::bodyFontSize, 3.5},
        {"/tlouska_cary;0,35 ", &TableLayout::lineThickness, 0.35},
        {"/vyska1;4,9", &TableLayout::row1Height, 4.9},
        {"/vyska1;", &TableLayout::row1Height, 0},
        {"/vyska2; 6,8 ", &TableLayout::otherRowHeight, 6.8},
        {"/vyska2;6.8", &TableLayout::otherRowHeight, 6.8},
        {"/vyska2;1 5.5mm", &TableLayout::otherRowHeight, 15.5},
        {"/fontsize2;abc", &TableLayout::bodyFontSize, 0},
        {"/AnchorPoint;1D1", &TableLayout::anchorPoint, 10},
        {"/AnchorPoint;\t4", &TableLayout::anchorPoint, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TableLayout l = full(c.line);
        EXPECT_EQ(l.*c.field, c.value);
    }
}

TEST(ParameterText, TheLastLineOfAKeyWins) {
    TableLayout l = full("/volny;5\r\n/sirka;1;2;3;4;5;6;7;8\r\n/volny;2\r\n"
                         "/fontname;A\r\n-/fontname;B\r\n/sirka;9;8,5;7.5;a;;6 ,5;5x");
    EXPECT_EQ(l.freeRows, 2);
    EXPECT_EQ(l.fontName, "A");
    EXPECT_THAT(*l.widths, ElementsAre(9, 8.5, 7.5, 0, 0, 6.5, 5));
}

TEST(ParameterText, ExtraValuesAreIgnored) {
    TableLayout l = full("/sirka;1;2;3;4;5;6;7;8\r\n/vyska1;4.9;5");
    EXPECT_THAT(*l.widths, ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(l.row1Height, 4.9);
}

TEST(ParameterText, ShortKeyLineIsAnIndexErrorNamingLineAndKey) {
    const struct {
        const char* text;
        WidthKey widthKey;
        const char* description;
    } cases[] = {
        {"/sirka;1;2;3", WidthKey::FullTable,
         "Radek 1 parametru tabulky (/sirka): pocet hodnot 3, potreba 7"},
        {"/tlouska_cary;2\r\n/sirka1;1;2;3;4;5;6", WidthKey::OneRow,
         "Radek 2 parametru tabulky (/sirka1): pocet hodnot 6, potreba 7"},
        {"\r\n/razeni;1;0;2;5;4;6", WidthKey::FullTable,
         "Radek 2 parametru tabulky (/razeni): pocet hodnot 6, potreba 7"},
        {"/hlavicka;Pozice", WidthKey::OneRow,
         "Radek 1 parametru tabulky (/hlavicka): pocet hodnot 1, potreba 7"},
        {"/pozice;100", WidthKey::FullTable,
         "Radek 1 parametru tabulky (/pozice): pocet hodnot 1, potreba 2"},
        {"/razeni;", WidthKey::FullTable,
         "Radek 1 parametru tabulky (/razeni): pocet hodnot 1, potreba 7"},
        // A later full line of the key does not mend an earlier short one.
        {"/pozice;1\r\n/pozice;1;2", WidthKey::FullTable,
         "Radek 1 parametru tabulky (/pozice): pocet hodnot 1, potreba 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_THAT([&] { parseTableLayout(c.text, c.widthKey); }, ThrowsError(9, c.description));
    }
}

TEST(ParameterText, AShortWidthLineBreaksOnlyTheCommandThatReadsIt) {
    std::string shortFull = defaultParameterText() + "/sirka;1;2;3\r\n";
    EXPECT_THAT([&] { full(shortFull); }, ThrowsError(9));
    EXPECT_THAT(*parseTableLayout(shortFull, WidthKey::OneRow).widths,
                ElementsAre(13.88, 43.67, 15.76, 37.51, 34.61, 44.6, 14.68));

    std::string shortOneRow = defaultParameterText() + "/sirka1;1\r\n";
    EXPECT_THAT([&] { parseTableLayout(shortOneRow, WidthKey::OneRow); }, ThrowsError(9));
    EXPECT_EQ((*full(shortOneRow).widths)[0], 13.88);
}

} // namespace
} // namespace polozkar
