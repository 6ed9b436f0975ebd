#include "core/new_table_plan.h"
#include "support/plan_walk.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace polozkar {
namespace {

using test::partsRow;
using test::ThrowsError;
using test::WalkedTable;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Cells = std::vector<std::string>;

const Cells emptyRow7(7);

// Grid rows 1, 2, 3, ... with every cell telling its row.
PartsList gridRows(int n) {
    PartsList rows;
    for (int k = 1; k <= n; ++k) {
        std::string s = std::to_string(k);
        rows.push_back(
            partsRow("Dil " + s, formatPosition(k), "k" + s, "L" + s, "m" + s, "v" + s, "p" + s));
    }
    return rows;
}

NewTablePlan planFor(const std::string& text, const PartsList& rows) {
    return fullTablePlan(parseTableLayout(text, WidthKey::FullTable), rows);
}

// The default text with one line replaced (or dropped when replacement is empty).
std::string defaultWith(const std::string& key, const std::string& replacement) {
    std::string text = defaultParameterText();
    std::size_t at = text.find(key + ";");
    std::size_t end = text.find("\r\n", at) + 2;
    return text.replace(at, end - at, replacement.empty() ? "" : replacement + "\r\n");
}

TEST(FullTablePlan, DefaultTextAndThreeRowsGiveNineRowsBottomUp) {
    WalkedTable t(planFor(defaultParameterText(), gridRows(3)));
    ASSERT_EQ(t.cells.size(), 9u);
    EXPECT_THAT(t.cells[0], ElementsAre("Pozice", "nazev", "Kusu", "Ciste rozmery", "Material",
                                        "Poznamka", "List"));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(t.cells[i], emptyRow7) << "row " << i + 1;
    // position, name, count, size, material, note, sheet
    EXPECT_THAT(t.cells[6], ElementsAre("3", "Dil 3", "k3", "v3", "m3", "p3", "L3"));
    EXPECT_THAT(t.cells[7], ElementsAre("2", "Dil 2", "k2", "v2", "m2", "p2", "L2"));
    EXPECT_THAT(t.cells[8], ElementsAre("1", "Dil 1", "k1", "v1", "m1", "p1", "L1"));
}

TEST(FullTablePlan, DefaultTextCallsInTheirOrder) {
    WalkedTable t(planFor(defaultParameterText(), gridRows(1)));
    ASSERT_GE(t.calls.size(), 9u);
    EXPECT_THAT(std::vector<std::string>(t.calls.begin(), t.calls.begin() + 9),
                ElementsAre("Add(100, 100, 7, 7, 6.8, 20)", "SetrowSize(1, 4.9)",
                            "SetColumnSize(1, 13.88)", "SetColumnSize(2, 43.67)",
                            "SetColumnSize(3, 15.76)", "SetColumnSize(4, 37.51)",
                            "SetColumnSize(5, 34.61)", "SetColumnSize(6, 31.53)",
                            "SetColumnSize(7, 14.68)"));
    EXPECT_THAT(std::vector<std::string>(t.calls.begin() + 9, t.calls.begin() + 11),
                ElementsAre("GetCellObject(1, 1)", "SetFontSize(0, 0, 2.5)"));
    EXPECT_EQ(t.of("SetFontSize")[7], "SetFontSize(0, 0, 3)"); // row 2, column 1
    EXPECT_EQ(t.count("AnchorPoint"), 0u);
    EXPECT_EQ(t.count("SetFontName"), 0u);
    EXPECT_THAT(std::vector<std::string>(t.calls.end() - 9, t.calls.end()),
                ElementsAre("DoEvents(7)", "SetCellString(7, 1, 1)",
                            "SetCellString(7, 2, \"Dil 1\")", "SetCellString(7, 3, \"k1\")",
                            "SetCellString(7, 4, \"v1\")", "SetCellString(7, 5, \"m1\")",
                            "SetCellString(7, 6, \"p1\")", "SetCellString(7, 7, \"L1\")",
                            "SetRealWidth(2, 1)"));
}

TEST(FullTablePlan, CellCallsPerGridRowCount) {
    for (int n : {1, 3, 10, 100}) {
        SCOPED_TRACE(n);
        WalkedTable t(planFor(defaultParameterText(), gridRows(n)));
        EXPECT_EQ(t.count("GetCellObject"), 7u * (n + 6));
        EXPECT_EQ(t.count("SetFontSize"), 7u * (n + 6));
        EXPECT_EQ(t.count("SetCellString"), 7u * (n + 1));
        EXPECT_EQ(t.count("DoEvents"), static_cast<std::size_t>(n));
    }
}

TEST(FullTablePlan, PositionIsWrittenAsANumber) {
    PartsList rows = {partsRow("Hridel", "0012", "1", "", "", "", "")};
    NewTablePlan plan = planFor(defaultParameterText(), rows);
    EXPECT_EQ(plan.partRows.at(0).cells.at(0), PlanValue(12.0));
    EXPECT_EQ(WalkedTable(plan).cells.back().at(0), "12");
}

TEST(FullTablePlan, NoFreeRowsPutsTheLastGridRowUnderTheHeader) {
    WalkedTable t(planFor(defaultWith("/volny", "/volny;0"), gridRows(2)));
    ASSERT_EQ(t.cells.size(), 3u);
    EXPECT_EQ(t.cells[1][1], "Dil 2");
    EXPECT_EQ(t.cells[2][1], "Dil 1");
}

TEST(FullTablePlan, WithoutColumnMapEveryColumnShowsTheName) {
    WalkedTable t(planFor(defaultWith("/razeni", ""), gridRows(2)));
    EXPECT_EQ(t.cells[6], Cells(7, "Dil 2"));
    EXPECT_EQ(t.cells[7], Cells(7, "Dil 1"));
}

TEST(FullTablePlan, WithoutLineThicknessTheSelectionIsNotTouched) {
    NewTablePlan plan = planFor(defaultWith("/tlouska_cary", ""), gridRows(1));
    EXPECT_EQ(plan.lineThickness, std::nullopt);
    EXPECT_EQ(WalkedTable(plan).count("SetRealWidth"), 0u);
}

TEST(FullTablePlan, FontNameGoesOnEveryCellAfterItsSize) {
    WalkedTable t(planFor(defaultWith("-/fontname", "/fontname;Arial (TrueType)"), gridRows(2)));
    EXPECT_EQ(t.count("SetFontName"), 7u * 8);
    EXPECT_THAT(std::vector<std::string>(t.calls.begin() + 9, t.calls.begin() + 12),
                ElementsAre("GetCellObject(1, 1)", "SetFontSize(0, 0, 2.5)",
                            "SetFontName(0, 0, \"Arial (TrueType)\")"));
}

TEST(FullTablePlan, AnchorPointFollowsTheRowSize) {
    WalkedTable t(planFor(defaultParameterText() + "/AnchorPoint;3\r\n", gridRows(1)));
    EXPECT_THAT(std::vector<std::string>(t.calls.begin(), t.calls.begin() + 4),
                ElementsAre("Add(100, 100, 7, 7, 6.8, 20)", "SetrowSize(1, 4.9)", "AnchorPoint(3)",
                            "SetColumnSize(1, 13.88)"));
}

TEST(FullTablePlan, UnsetFieldsGoToCatiaEmpty) {
    WalkedTable t(planFor("/razeni;1;0;2;5;4;6;3", gridRows(1)));
    EXPECT_THAT(std::vector<std::string>(t.calls.begin(), t.calls.begin() + 5),
                ElementsAre("Add(Empty, Empty, 2, 7, Empty, 20)", "SetrowSize(1, Empty)",
                            "SetColumnSize(1, Empty)", "SetColumnSize(2, Empty)",
                            "SetColumnSize(3, Empty)"));
    EXPECT_EQ(t.calls.at(10), "SetFontSize(0, 0, Empty)");
    EXPECT_EQ(t.of("SetCellString").at(0), "SetCellString(1, 1, Empty)");
    EXPECT_EQ(t.count("SetRealWidth"), 0u);
}

TEST(FullTablePlan, ColumnMapEntryPicksTheValue) {
    PartsList rows = {partsRow("Sroub", "0012", "2", "3", "Ocel", "D20", "pozn")};
    const struct {
        const char* entry;
        PlanValue value;
    } cases[] = {
        {"0", "Sroub"},
        {"1", 12.0},
        {" 1 ", 12.0},
        {"1.0", 12.0},
        {"1E0", 12.0},
        {"2", "2"},
        {"3", "3"},
        {"4", "Ocel"},
        {"5", "D20"},
        {"6", "pozn"},
        {"0.4", "Sroub"},
        {"-0.4", "Sroub"},
        {"-0.5", "Sroub"},
        // Not equal to 1, so rounded to 1: the position text as it stands.
        {"0.6", "0012"},
        {"1.4", "0012"},
        // A half goes to the even neighbour.
        {"4.5", "Ocel"},
        {"5.5", "pozn"},
        {"6.5", "pozn"},
        {"2.5", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        std::string text = std::string("/razeni;") + c.entry + ";0;0;0;0;0;0";
        NewTablePlan plan = planFor(text, rows);
        ASSERT_FALSE(plan.failure) << commonForm(*plan.failure);
        EXPECT_EQ(plan.partRows.at(0).cells.at(0), c.value);
    }
}

TEST(FullTablePlan, BadColumnMapEntryStopsTheBottomRowWhereItIsUsed) {
    const struct {
        const char* line;
        long number;
        const char* description;
    } cases[] = {
        {"/razeni;1;;2;5;4;6;3", 13,
         "Radek 3 parametru tabulky (/razeni): hodnota 2 \"\" neni cislo"},
        {"/razeni;1;0;abc;5;4;6;3", 13,
         "Radek 3 parametru tabulky (/razeni): hodnota 3 \"abc\" neni cislo"},
        {"/razeni;1;0;2;5,5;4;6;3", 13,
         "Radek 3 parametru tabulky (/razeni): hodnota 4 \"5,5\" neni cislo"},
        {"/razeni;1;0;2;5;7;6;3", 9,
         "Radek 3 parametru tabulky (/razeni): hodnota 5 \"7\" neni sloupec seznamu (0 az 6)"},
        {"/razeni;1;0;2;5;4;-1;3", 9,
         "Radek 3 parametru tabulky (/razeni): hodnota 6 \"-1\" neni sloupec seznamu (0 az 6)"},
        {"/razeni;1;0;2;5;4;6;6.6", 9,
         "Radek 3 parametru tabulky (/razeni): hodnota 7 \"6.6\" neni sloupec seznamu (0 az 6)"},
        {"/razeni;1e300;0;2;5;4;6;3", 9,
         "Radek 3 parametru tabulky (/razeni): hodnota 1 \"1e300\" neni sloupec seznamu (0 az 6)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        NewTablePlan plan = planFor(defaultWith("/razeni", c.line), gridRows(3));
        ASSERT_TRUE(plan.failure);
        EXPECT_EQ(plan.failure->number(), c.number);
        EXPECT_EQ(plan.failure->description(), c.description);

        // The header and the cells before the bad entry stay in the table.
        WalkedTable t(plan);
        EXPECT_EQ(t.cells[0][0], "Pozice");
        std::size_t bad = std::string(c.description).find("hodnota ") + 8;
        std::size_t written = static_cast<std::size_t>(c.description[bad] - '1');
        EXPECT_EQ(t.count("SetCellString"), 7 + written);
        EXPECT_EQ(t.count("DoEvents"), 1u);
        EXPECT_EQ(t.calls.back(), "error " + commonForm(*plan.failure));
    }
}

TEST(FullTablePlan, FreeRowsMustBeAWholeNumberFromZeroUp) {
    const struct {
        const char* value;
        long number; // 0: accepted
        const char* description;
    } cases[] = {
        {"0", 0, ""},
        {"5", 0, ""},
        {"-0", 0, ""},
        {"", 0, ""},
        {"abc", 0, ""},
        {"3x", 0, ""},
        {"-1", 5, "Parametr tabulky /volny;-1: pocet volnych radku musi byt cele cislo od 0"},
        {"-0.5", 5, "Parametr tabulky /volny;-0.5: pocet volnych radku musi byt cele cislo od 0"},
        {"2.5", 5, "Parametr tabulky /volny;2.5: pocet volnych radku musi byt cele cislo od 0"},
        {"2,5", 5, "Parametr tabulky /volny;2.5: pocet volnych radku musi byt cele cislo od 0"},
        {"2,0", 0, ""},
        {"1e10", 6, "Parametr tabulky /volny;1e+10: prilis mnoho volnych radku"},
        {"1e999", 6, "Parametr tabulky /volny;inf: prilis mnoho volnych radku"},
        {"2147483646", 6, "Tabulka by mela 2147483650 radku, do vykresu jich jde nejvic 100000"},
        // The header, the free rows and the three parts: 100,000 rows at most.
        {"99996", 0, ""},
        {"99997", 6, "Tabulka by mela 100001 radku, do vykresu jich jde nejvic 100000"},
        {"100000000", 6, "Tabulka by mela 100000004 radku, do vykresu jich jde nejvic 100000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        std::string text = defaultWith("/volny", std::string("/volny;") + c.value);
        if (c.number == 0)
            EXPECT_NO_THROW(planFor(text, gridRows(3)));
        else
            EXPECT_THAT([&] { planFor(text, gridRows(3)); }, ThrowsError(c.number, c.description));
    }
}

TEST(OneRowTablePlan, DefaultTextGivesTwoRowsOfSixColumns) {
    PartsRow row = partsRow("Hridel", "0007", "2", "4", "Ocel", "D20", "kalit");
    WalkedTable t(oneRowTablePlan(parseTableLayout(defaultParameterText(), WidthKey::OneRow), row));
    EXPECT_THAT(t.of("SetColumnSize"),
                ElementsAre("SetColumnSize(1, 13.88)", "SetColumnSize(2, 43.67)",
                            "SetColumnSize(3, 15.76)", "SetColumnSize(4, 37.51)",
                            "SetColumnSize(5, 34.61)", "SetColumnSize(6, 44.6)"));
    ASSERT_EQ(t.cells.size(), 2u);
    EXPECT_THAT(t.cells[0],
                ElementsAre("Pozice", "nazev", "Kusu", "Ciste rozmery", "Material", "Poznamka"));
    // position, name, count, size, material, note; no sheet, no diameter rule
    EXPECT_THAT(t.cells[1], ElementsAre("7", "Hridel", "2", "D20", "Ocel", "kalit"));
    EXPECT_EQ(t.calls.front(), "Add(100, 100, 2, 6, 6.8, 20)");
    EXPECT_EQ(t.count("GetCellObject"), 12u);
    EXPECT_EQ(t.count("SetCellString"), 12u);
    EXPECT_EQ(t.count("DoEvents"), 0u);
    EXPECT_EQ(t.calls.back(), "SetRealWidth(2, 1)");
}

TEST(OneRowTablePlan, AnchorPointComesRightAfterAdd) {
    WalkedTable t(oneRowTablePlan(
        parseTableLayout(defaultParameterText() + "/AnchorPoint;2\r\n", WidthKey::OneRow),
        gridRows(1)[0]));
    EXPECT_THAT(
        std::vector<std::string>(t.calls.begin(), t.calls.begin() + 3),
        ElementsAre("Add(100, 100, 2, 6, 6.8, 20)", "AnchorPoint(2)", "SetrowSize(1, 4.9)"));
}

TEST(OneRowTablePlan, ColumnMapAndFreeRowsAreNotUsed) {
    std::string text = defaultWith("/volny", "/volny;-2.5") + "/razeni;x;x;x;x;x;x;x\r\n";
    NewTablePlan plan = oneRowTablePlan(parseTableLayout(text, WidthKey::OneRow), gridRows(1)[0]);
    EXPECT_FALSE(plan.failure);
    EXPECT_EQ(plan.rows, 2);
}

} // namespace
} // namespace polozkar
