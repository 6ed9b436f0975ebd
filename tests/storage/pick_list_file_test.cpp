#include "core/error.h"
#include "storage/path_text.h"
#include "storage/pick_list_file.h"
#include "support/temp_folder.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;
using test::ThrowsError;
using test::writeBytes;
using testing::ElementsAre;
using testing::HasSubstr;

const fs::path kDataDir = POLOZKAR_TEST_DATA_DIR;

TEST(PickListFile, BlankLinesAreSkippedAndDuplicatesKept) {
    EXPECT_THAT(readPickList(kDataDir / "storage_pick_list.txt"), ElementsAre("Steel", "Steel"));
}

TEST(PickListFile, LinesAreReadUntrimmedInTheirCodePage) {
    TempFolder folder;
    fs::path file = folder / "Poznamka.txt";
    writeBytes(file, " Sva\xF8"
                     "eno \r\t\r\nOcel\n11\r\n  \r\n\x8E"
                     "elezo");
    EXPECT_THAT(readPickList(file), ElementsAre(" Svařeno ", "\t", "Ocel\n11", "Železo"));
}

TEST(PickListFile, ItemsOfSpacesAreNotSavedOthersAreSavedAsTheyAre) {
    TempFolder folder;
    fs::path file = folder / "Material.txt";
    writePickList(file, {"Steel", "   ", "", " S 235 ", "Dřevo", "Steel"});
    EXPECT_EQ(readBytes(file), "Steel\r\n S 235 \r\nD\xF8"
                               "evo\r\nSteel\r\n");
    EXPECT_THAT(readPickList(file), ElementsAre("Steel", " S 235 ", "Dřevo", "Steel"));
}

TEST(PickListFile, OnlyBlankItemsEmptyTheFile) {
    TempFolder folder;
    fs::path file = folder / "Kusu.txt";
    writeBytes(file, "1\r\n2\r\n");
    writePickList(file, {" ", ""});
    EXPECT_EQ(readBytes(file), "");
    EXPECT_TRUE(readPickList(file).empty());
}

TEST(PickListFile, MissingFileGivesFileNotFoundWithItsPath) {
    TempFolder folder;
    fs::path file = folder / "Velikost.txt";
    EXPECT_THAT([&] { readPickList(file); },
                ThrowsError(errc::FileNotFound, HasSubstr(pathToUtf8(file))));
}

} // namespace
} // namespace polozkar
