#include "core/sheet_drag.h"
#include "support/sheet_list_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace polozkar {
namespace {

using test::catiaNames;
using test::loadedList;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr std::optional<std::size_t> kEmptySpace = std::nullopt;

bool drag(SheetList& list, std::optional<std::size_t> from, std::optional<std::size_t> onto,
          RowOrigins* origins = nullptr) {
    pressSheetRow(list, from);
    return releaseSheetRow(list, onto, origins);
}

TEST(SheetDrag, TheDraggedRowLandsBeforeAnUpperAndAfterALowerTarget) {
    const struct {
        const char* what;
        std::size_t from;
        std::size_t onto;
        std::vector<std::string> expected;
    } cases[] = {
        {"4 onto 2", 3, 1, {"S1", "S4", "S2", "S3", "S5"}},
        {"2 onto 4", 1, 3, {"S1", "S3", "S4", "S2", "S5"}},
        {"onto the upper neighbour", 2, 1, {"S1", "S3", "S2", "S4", "S5"}},
        {"onto the lower neighbour", 1, 2, {"S1", "S3", "S2", "S4", "S5"}},
        {"last onto first", 4, 0, {"S5", "S1", "S2", "S3", "S4"}},
        {"first onto last", 0, 4, {"S2", "S3", "S4", "S5", "S1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SheetList list = loadedList({"S1", "S2", "S3", "S4", "S5"});
        EXPECT_TRUE(drag(list, c.from, c.onto));
        EXPECT_THAT(catiaNames(list), ElementsAreArray(c.expected));
    }
}

TEST(SheetDrag, DetailRowsGoToTheEndInTheOrderOfTheirCodes) {
    // Loaded with the detail flag True, as the automation interface reports it.
    SheetList list = loadedList({"*D1", "S1", "*D2", "S2", "S3"});
    ASSERT_TRUE(drag(list, 4, 1));
    EXPECT_THAT(catiaNames(list), ElementsAre("S3", "S1", "S2", "D1", "D2"));
    // The next drag keeps them there.
    ASSERT_TRUE(drag(list, 0, 2));
    EXPECT_THAT(catiaNames(list), ElementsAre("S1", "S2", "S3", "D1", "D2"));
}

TEST(SheetDrag, SortKeysAreRenumberedAtThePressAndMarkedAtTheDrop) {
    SheetList list = loadedList({"S1", "*D", "S3", "S4"});
    pressSheetRow(list, 3);
    std::vector<std::string> keys;
    for (const SheetRow& r : list.rows)
        keys.push_back(r.sortKey);
    EXPECT_THAT(keys, ElementsAre("0001", "A0001", "0003", "0004"));
    EXPECT_EQ(list.drag, (SheetDrag{3, 4}));

    ASSERT_TRUE(releaseSheetRow(list, 0));
    keys.clear();
    for (const SheetRow& r : list.rows)
        keys.push_back(r.sortKey);
    EXPECT_THAT(keys, ElementsAre("00011", "00012", "00032", "A00012"));
    EXPECT_THAT(catiaNames(list), ElementsAre("S4", "S1", "S3", "D"));
}

TEST(SheetDrag, DropsThatChangeNothing) {
    const struct {
        const char* what;
        std::vector<std::string> names;
        std::optional<std::size_t> from;
        std::optional<std::size_t> onto;
    } cases[] = {
        {"onto itself", {"S1", "S2", "S3"}, 1, 1},
        {"onto empty space", {"S1", "S2", "S3"}, 1, kEmptySpace},
        {"onto a detail row", {"S1", "*D", "S3"}, 2, 1},
        {"from a detail row", {"S1", "*D", "S3"}, 1, 0},
        {"after a press on empty space", {"S1", "S2", "S3"}, kEmptySpace, 0},
        {"onto a row without a name", {"S1", "", "S3"}, 0, 1},
        {"one Nový onto another", {"S1", "Nový", "Nový"}, 1, 2},
        {"onto a row named as the pressed one", {"X", "S", "X"}, 0, 2},
        {"row under the pointer past the end", {"S1", "S2"}, 0, 2},
        {"empty list", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SheetList list = loadedList(c.names);
        pressSheetRow(list, c.from);
        const SheetList pressed = list;
        EXPECT_FALSE(releaseSheetRow(list, c.onto));
        EXPECT_EQ(list, pressed);
    }
}

TEST(SheetDrag, APressOnEmptySpaceForgetsTheDraggedRow) {
    SheetList list = loadedList({"S1", "S2", "S3"});
    pressSheetRow(list, 2);
    pressSheetRow(list, kEmptySpace);
    EXPECT_EQ(list.drag, SheetDrag{});
    EXPECT_FALSE(releaseSheetRow(list, 0));
}

TEST(SheetDrag, APressOnTheSecondOfTwoRowsOfOneNameDragsTheFirst) {
    SheetList list = loadedList({"S1", "S2", "S3"});
    addNewSheetRow(list);
    addNewSheetRow(list);
    list.rows[3].newName = "first";
    list.rows[4].newName = "second";
    ASSERT_TRUE(drag(list, 4, 0));
    EXPECT_THAT(catiaNames(list), ElementsAre("Nový", "S1", "S2", "S3", "Nový"));
    EXPECT_EQ(list.rows[0].newName, "first");
}

TEST(SheetDrag, TheFirstRowOfTheTargetsNameIsTheTarget) {
    SheetList list = loadedList({"S1", "X", "S3", "X", "S5"});
    list.rows[1].newName = "upper X";
    ASSERT_TRUE(drag(list, 4, 3));
    EXPECT_THAT(catiaNames(list), ElementsAre("S1", "S5", "X", "S3", "X"));
    EXPECT_EQ(list.rows[2].newName, "upper X");
}

TEST(SheetDrag, SelectionFocusAndTheDraggedRowMoveWithTheRows) {
    SheetList list = loadedList({"S1", "S2", "S3", "S4", "S5"});
    list.rows[1].selected = true;
    list.rows[4].selected = true;
    list.focus = 1;
    RowOrigins origins;
    ASSERT_TRUE(drag(list, 3, 1, &origins));
    EXPECT_THAT(origins, ElementsAre(0u, 3u, 1u, 2u, 4u));
    std::vector<bool> selected;
    for (const SheetRow& r : list.rows)
        selected.push_back(r.selected);
    EXPECT_THAT(selected, ElementsAre(false, false, true, false, true));
    EXPECT_EQ(list.focus, 2u);
    EXPECT_EQ(list.drag.pressed, 1u);
}

} // namespace
} // namespace polozkar
