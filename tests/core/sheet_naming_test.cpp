#include "core/sheet_naming.h"
#include "support/sheet_list_builder.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace polozkar {
namespace {

using test::loadedList;
using test::newNames;
using test::partsWithSheets;
using test::ThrowsError;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Optional;

// Five rows with the new names n1 .. n5, the given ones checked.
SheetList fiveRows(std::vector<std::size_t> checked) {
    SheetList list = loadedList({"S1", "S2", "S3", "S4", "S5"});
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        list.rows[i].newName = "n" + std::to_string(i + 1);
        list.rows[i].checked = false;
    }
    for (std::size_t i : checked)
        list.rows[i].checked = true;
    return list;
}

TEST(NumberCheckedSheets, CheckedRowsAreNumberedFromText6) {
    const struct {
        const char* text6;
        const char* separator; // the regional decimal separator
        std::vector<std::size_t> checked;
        std::vector<std::string> names;
        const char* status;
    } cases[] = {
        {"5", ".", {0, 1, 3}, {"5", "6", "n3", "7", "n5"}, "Ocislovano: 7"},
        {"", ".", {0, 4}, {"0", "n2", "n3", "n4", "1"}, "Ocislovano: 1"},
        {"x5", ".", {2}, {"n1", "n2", "0", "n4", "n5"}, "Ocislovano: 0"},
        {" 12abc", ".", {3, 4}, {"n1", "n2", "n3", "12", "13"}, "Ocislovano: 13"},
        {"2.5", ".", {0, 1}, {"2.5", "3.5", "n3", "n4", "n5"}, "Ocislovano: 3.5"},
        // Text6 is read with "." whatever the region; the names are written in its form.
        {"2.5", ",", {0, 1}, {"2,5", "3,5", "n3", "n4", "n5"}, "Ocislovano: 3,5"},
        {"0.1", ",", {0, 1}, {"0,1", "1,1", "n3", "n4", "n5"}, "Ocislovano: 1,1"},
        {"7", ",", {0, 1}, {"7", "8", "n3", "n4", "n5"}, "Ocislovano: 8"},
        {"-1", ".", {0, 1, 2}, {"-1", "0", "1", "n4", "n5"}, "Ocislovano: 1"},
        {"5", ".", {}, {"n1", "n2", "n3", "n4", "n5"}, "Ocislovano: 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text6) + " " + c.separator);
        SheetList list = fiveRows(c.checked);
        EXPECT_THAT(numberCheckedSheets(list, c.text6, c.separator),
                    Optional(std::string(c.status)));
        EXPECT_THAT(newNames(list), ElementsAreArray(c.names));
    }
}

TEST(NumberCheckedSheets, DetailRowsKeepTheirNewNamesAndAnEmptyListIsLeftAlone) {
    SheetList list = loadedList({"S1", "*D", "S3"});
    list.rows[1].newName = "kept";
    EXPECT_THAT(numberCheckedSheets(list, "1", "."), Optional(std::string("Ocislovano: 2")));
    EXPECT_THAT(newNames(list), ElementsAre("1", "kept", "2"));

    SheetList empty;
    EXPECT_EQ(numberCheckedSheets(empty, "1", "."), std::nullopt);
}

// Past 2^53 two checked rows would get one name; 1e400 would name them "inf".
TEST(NumberCheckedSheets, NumbersThatCannotBeWrittenExactlyAreRefused) {
    const struct {
        const char* text6;
        std::vector<std::size_t> checked;
        bool refused;
    } cases[] = {
        {"1e400", {0}, true},
        {"-1e400", {0}, true},
        {"9007199254740993", {0, 1}, true},
        {"9007199254740991", {0, 1, 2}, true}, // the third would be 2^53 + 1
        {"9007199254740991", {0, 1}, false},   // ends at 2^53
        {"-9007199254740992", {0, 1}, false},
        {"1e400", {}, false}, // nothing to number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text6);
        SheetList list = fiveRows(c.checked);
        if (c.refused) {
            EXPECT_THAT([&] { numberCheckedSheets(list, c.text6, "."); },
                        ThrowsError(errc::Overflow, HasSubstr("Cislovat Sheet od")));
            EXPECT_THAT(newNames(list), ElementsAre("n1", "n2", "n3", "n4", "n5"));
        } else {
            EXPECT_NO_THROW(numberCheckedSheets(list, c.text6, "."));
        }
    }
}

TEST(NameSheetsFromPartsList, NamesFollowThePartsWithASheetNumber) {
    const PartsList parts = partsWithSheets({{"A", "2"}, {"B", ""}, {"C", "3"}});
    const struct {
        const char* what;
        bool check1;
        std::vector<std::size_t> checked;
        std::vector<std::string> names;
        const char* status;
    } cases[] = {
        {"without Check1", false, {0, 1, 2}, {"2.A", "3.C", "", "n4", "n5"}, "Pojmenovano: 3"},
        {"with Check1", true, {0, 1, 2}, {"1.Sestava", "2.A", "3.C", "n4", "n5"}, "Pojmenovano: 3"},
        {"unchecked rows keep theirs",
         false,
         {1, 4},
         {"n1", "2.A", "n3", "n4", "3.C"},
         "Pojmenovano: 2"},
        {"more checked rows than names",
         true,
         {0, 1, 2, 3, 4},
         {"1.Sestava", "2.A", "3.C", "", ""},
         "Pojmenovano: 5"},
        {"nothing checked", true, {}, {"n1", "n2", "n3", "n4", "n5"}, "Pojmenovano: 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SheetList list = fiveRows(c.checked);
        EXPECT_THAT(nameSheetsFromPartsList(list, parts, c.check1),
                    Optional(std::string(c.status)));
        EXPECT_THAT(newNames(list), ElementsAreArray(c.names));
    }
}

TEST(NameSheetsFromPartsList, NothingPastTheNameTableIsNamedOrOverwritten) {
    PartsList parts;
    SheetList list;
    for (std::size_t i = 1; i <= kPartsNameTableSize + 10; ++i) {
        PartsRow& p = parts.emplace_back();
        p.cells[ColName] = "P" + std::to_string(i);
        p.cells[ColSheet] = std::to_string(i + 1);
        list.rows.push_back({"S" + std::to_string(i), "old", "", "", true, false});
    }
    EXPECT_THAT(nameSheetsFromPartsList(list, parts, true),
                Optional(std::string("Pojmenovano: 500")));
    EXPECT_EQ(list.rows[0].newName, "1.Sestava");
    EXPECT_EQ(list.rows[499].newName, "500.P499");
    EXPECT_EQ(list.rows[500].newName, "old");
    EXPECT_EQ(list.rows.back().newName, "old");

    SheetList empty;
    EXPECT_EQ(nameSheetsFromPartsList(empty, parts, false), std::nullopt);
}

TEST(PlanSheetRename, CheckedRowsWithANewNameAreRenamedOrCreated) {
    SheetList list = loadedList({"Sheet.1", "Sheet.2", "Sheet.3", "*Detail", "Sheet.5"});
    list.rows[0].newName = "1.Sestava";
    list.rows[1].newName = ""; // checked, no new name: skipped
    list.rows[2].newName = "3.C";
    list.rows[2].checked = false;    // unchecked with a new name: skipped
    list.rows[3].newName = "detail"; // a detail row is never checked
    list.rows[4].newName = "05";
    addNewSheetRow(list);
    list.rows.back().newName = "4.D";
    addNewSheetRow(list); // a new-sheet row without a name

    using Kind = SheetRenameStep::Kind;
    const std::vector<SheetRenameStep> plan = planSheetRename(list);
    EXPECT_THAT(plan, ElementsAre(SheetRenameStep{Kind::Rename, "Sheet.1", "1.Sestava"},
                                  SheetRenameStep{Kind::Rename, "Sheet.5", "05"},
                                  SheetRenameStep{Kind::Add, "Nový", "4.D"}));
    EXPECT_EQ(renamedStatus(plan.size()), "Prejmenovano: 3");
}

TEST(PlanSheetRename, OnlyTheExactNameNovyCreatesASheet) {
    SheetList list;
    for (const char* name : {"Nový", "nový", "Novy", "Nový "})
        list.rows.push_back({name, "x", "", "", true, false});
    const std::vector<SheetRenameStep> plan = planSheetRename(list);
    ASSERT_EQ(plan.size(), 4u);
    EXPECT_EQ(plan[0].kind, SheetRenameStep::Kind::Add);
    for (std::size_t i = 1; i < plan.size(); ++i)
        EXPECT_EQ(plan[i].kind, SheetRenameStep::Kind::Rename) << plan[i].catiaName;
}

TEST(SheetRange, TheDefaultEndsTenPastTheSheetNumbers) {
    EXPECT_EQ(defaultSheetRange({}), "1-10");
    EXPECT_EQ(defaultSheetRange(partsWithSheets({{"A", "2"}, {"B", ""}, {"C", "3"}})), "1-12");
}

TEST(SheetRange, AnswersToRozsahListu) {
    using Kind = SheetRangeAnswer::Kind;
    const struct {
        const char* answer;
        Kind kind;
        double first;
        long long count;
    } cases[] = {
        {" 3-5  ", Kind::Range, 3, 3},
        {"5", Kind::Wrong, 0, 0},
        {"1-2-3", Kind::Wrong, 0, 0},
        {"-", Kind::Range, 0, 1},
        {"5-3", Kind::Range, 5, -1},
        {"", Kind::Cancel, 0, 0},
        {"   ", Kind::Wrong, 0, 0},
        {"3 - 4", Kind::Range, 3, 2},
        {"1-10", Kind::Range, 1, 10},
        // count = last - first + 1 rounded half to even
        {"1.5-3", Kind::Range, 1.5, 2},
        {"1-3.5", Kind::Range, 1, 4},
        {"1-2.5", Kind::Range, 1, 2},
        {"a-b", Kind::Range, 0, 1},
        {"1-1e300", Kind::Range, 1, 1000000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const SheetRangeAnswer range = parseSheetRange(c.answer);
        EXPECT_EQ(range.kind, c.kind);
        EXPECT_EQ(range.first, c.first);
        EXPECT_EQ(range.count, c.count);
    }
    EXPECT_EQ(kWrongRangeStatus, "Spatny pocet listu");
}

TEST(SheetRange, EachPositionIsNamedWithItsNumberOfTheRange) {
    EXPECT_EQ(rangeSheetNumber(parseSheetRange("3-5"), 1), 3);
    EXPECT_EQ(rangeSheetNumber(parseSheetRange("3-5"), 3), 5);
    EXPECT_EQ(rangeSheetNumber(parseSheetRange("1.5-3"), 2), 2.5);
}

// A drawing of count sheets, as the naming asks for it.
std::function<long()> sheets(long count) {
    return [count] { return count; };
}

std::vector<SheetPositionName> named(std::vector<std::string> names) {
    std::vector<SheetPositionName> out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out.push_back({static_cast<long>(i + 1), names[i]});
    return out;
}

TEST(NamesByPosition, TheAnswerDecidesAboutTheAssemblySheet) {
    // Rows 1 and 2 have sheet numbers, row 3 not, row 4 again.
    const PartsList parts = partsWithSheets({{"A", "2"}, {"B", "3"}, {"C", ""}, {"D", "4"}});
    const struct {
        const char* what;
        YesNoCancel answer;
        long sheets;
        std::vector<std::string> names;
    } cases[] = {
        {"No, five sheets", YesNoCancel::No, 5, {"1.A", "2.B", "4.D"}},
        {"Yes, five sheets", YesNoCancel::Yes, 5, {"1.Sestava", "2.A", "3.B", "5.D"}},
        {"No, two sheets", YesNoCancel::No, 2, {"1.A", "2.B"}},
        {"Yes, no sheets", YesNoCancel::Yes, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THAT(planNamesByPosition(parts, c.answer, sheets(c.sheets)),
                    Optional(named(c.names)));
    }
    EXPECT_EQ(planNamesByPosition(parts, YesNoCancel::Cancel, sheets(5)), std::nullopt);
}

TEST(NamesByPosition, TheWorkedExampleRenamesOnlyTheFirstTwoSheets) {
    const PartsList parts = partsWithSheets({{"A", "2"}, {"B", "3"}, {"C", ""}});
    EXPECT_THAT(planNamesByPosition(parts, YesNoCancel::No, sheets(5)),
                Optional(named({"1.A", "2.B"})));
}

TEST(NamesByPosition, MoreNamesThanTheTableHoldsFailBeforeAnySheetIsNamed) {
    PartsList parts;
    for (std::size_t i = 1; i < kPositionNameTableSize; ++i)
        parts.push_back(partsWithSheets({{"P" + std::to_string(i), "2"}})[0]);
    // 99 rows: 100 names with the assembly sheet, 99 without.
    EXPECT_THAT(planNamesByPosition(parts, YesNoCancel::Yes, sheets(200)),
                Optional(::testing::SizeIs(100)));
    parts.push_back(partsWithSheets({{"P100", "2"}})[0]);
    EXPECT_THAT(planNamesByPosition(parts, YesNoCancel::No, sheets(200)),
                Optional(::testing::SizeIs(100)));
    bool asked = false;
    EXPECT_THAT(
        [&] {
            planNamesByPosition(parts, YesNoCancel::Yes, [&] {
                asked = true;
                return 1L;
            });
        },
        ThrowsError(errc::SubscriptOutOfRange, HasSubstr("101")));
    EXPECT_FALSE(asked); // the drawing is not asked for its sheets
}

} // namespace
} // namespace polozkar
