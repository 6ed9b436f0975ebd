#include "core/parameter_text.h"
#include "core/read_back_text.h"
#include "core/regional_number.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace polozkar {
namespace {

using test::ThrowsError;
using ::testing::ElementsAre;

TEST(RegionalNumber, FifteenDigitsWithTheGivenSeparator) {
    const struct {
        double value;
        const char* separator;
        const char* text;
    } cases[] = {
        {13.88, ",", "13,88"},
        {13.88, ".", "13.88"},
        {100, ",", "100"},
        {-2.5, ",", "-2,5"},
        {0, ",", "0"},
        {-0.0, ",", "0"},
        {0.1 + 0.2, ",", "0,3"},
        {1.0 / 3, ",", "0,333333333333333"},
        {2.0 / 3, ",", "0,666666666666667"},
        {123456789012345, ",", "123456789012345"},
        {1e15, ",", "1E+15"},
        {1234567890123456789.0, ",", "1,23456789012346E+18"},
        {0.0001, ",", "0,0001"},
        {0.00012, ",", "0,00012"},
        {0.00001, ",", "1E-05"},
        {-1.5e-7, ",", "-1,5E-07"},
        {1e100, ",", "1E+100"},
        {0.35, "\u066B",
         "0\u066B"
         "35"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(regionalNumber(c.value, c.separator), c.text);
    }
}

TEST(RegionalNumber, RoundedToTwoPlacesAHalfToEven) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {13.876, "13,88"},  {13.874, "13,87"}, {2.675, "2,68"},   {2.665, "2,66"},
        {0.125, "0,12"},    {0.135, "0,14"},   {0.005, "0"},      {0.015, "0,02"},
        {0.0051, "0,01"},   {0.0049, "0"},     {0.0004, "0"},     {9.995, "10"},
        {99.985, "99,98"},  {1.005, "1"},      {-2.675, "-2,68"}, {-0.004, "0"},
        {4.9, "4,9"},       {6.8, "6,8"},      {20, "20"},        {1e16, "1E+16"},
        {0.1 + 0.2, "0,3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(regionalNumberRounded(c.value, ","), c.text);
    }
}

// The read-back of a table made with the default text from three grid rows.
std::string defaultTableReadBack(const std::string& separator) {
    ReadBackText r(separator);
    const std::vector<double> widths = {13.88, 43.67, 15.76, 37.51, 34.61, 31.53, 14.68};
    const std::vector<std::string> headers = {"Pozice",   "nazev",    "Kusu", "Ciste rozmery",
                                              "Material", "Poznamka", "List"};
    return r.thickness(2) + r.fontName("Arial (TrueType)") + r.fontSize(2.5) +
           r.cellText("Pozice") + r.columns(7) + r.rows(9) + r.widths(widths) + r.row1Height(4.9) +
           r.row2Height(6.8) + r.headers(headers) + r.position(100, 100.5) + r.anchorPoint(0);
}

TEST(ReadBackText, TwelveLinesInTheRegionalForm) {
    EXPECT_EQ(defaultTableReadBack(","),
              "/tlouska_cary =2\r\n"
              "/fontname;Arial (TrueType)\r\n"
              "/fontsize;2,5\r\n"
              "/text;Pozice\r\n"
              "/sloupcu;7\r\n"
              "/radek;9\r\n"
              "/sirka;13,88;43,67;15,76;37,51;34,61;31,53;14,68\r\n"
              "/vyska1;4,9\r\n"
              "/vyska2;6,8\r\n"
              "/hlavicka;Pozice;nazev;Kusu;Ciste rozmery;Material;Poznamka;List\r\n"
              "/pozice;100;100,5\r\n"
              "/AnchorPoint;0\r\n");
}

TEST(ReadBackText, WidthsAndHeightsAreRoundedOtherNumbersNot) {
    ReadBackText r(",");
    const std::vector<double> widths = {13.876, 2.675, 2.665};
    EXPECT_EQ(r.widths(widths), "/sirka;13,88;2,68;2,66\r\n");
    EXPECT_EQ(r.widths({}), "/sirka\r\n");
    EXPECT_EQ(r.row1Height(4.905), "/vyska1;4,9\r\n");
    EXPECT_EQ(r.row2Height(6.815), "/vyska2;6,82\r\n");
    EXPECT_EQ(r.thickness(0.125), "/tlouska_cary =0,125\r\n");
    EXPECT_EQ(r.fontSize(3.175), "/fontsize;3,175\r\n");
    EXPECT_EQ(r.position(100.125, -7.5), "/pozice;100,125;-7,5\r\n");
    EXPECT_EQ(r.headers(std::vector<std::string>{"Poz.", "", "Kusů"}), "/hlavicka;Poz.;;Kusů\r\n");
}

TEST(ReadBackText, ParsedAsAParameterText) {
    // In either regional form the parameter-text lines read back the same; the thickness line
    // and the keys the parser does not know are skipped.
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        TableLayout l = parseTableLayout(defaultTableReadBack(separator), WidthKey::FullTable);
        EXPECT_EQ(l.lineThickness, std::nullopt);
        EXPECT_EQ(l.fontName, "Arial (TrueType)");
        EXPECT_EQ(l.headerFontSize, std::nullopt);
        EXPECT_EQ(l.row1Height, 4.9);
        EXPECT_EQ(l.otherRowHeight, 6.8);
        EXPECT_THAT(*l.widths, ElementsAre(13.88, 43.67, 15.76, 37.51, 34.61, 31.53, 14.68));
        EXPECT_EQ(l.x, 100);
        EXPECT_EQ(l.y, 100.5);
        EXPECT_EQ(l.anchorPoint, 0);
        EXPECT_EQ(l.columnMap, std::nullopt);
        EXPECT_EQ(l.freeRows, std::nullopt);
    }

    // Six widths are too few for the full table.
    ReadBackText r(".");
    const std::vector<double> six = {1, 2, 3, 4, 5, 6};
    EXPECT_THAT([&] { parseTableLayout(r.widths(six), WidthKey::FullTable); }, ThrowsError(9));
}

} // namespace
} // namespace polozkar
