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
    EXPECT_THAT(readPickList(file), ElementsAre(" Svařeno ", "\t", "Ocel", "11", "Železo"));
}

// A hand-edited list with LF line ends: an LF ends an item as CR LF does.
TEST(PickListFile, LineFeedsEndItemsAsCrLfDoes) {
    EXPECT_THAT(pickListFromBytes("Ocel 11 373\nHlin\xEDk\nMed\n"),
                ElementsAre("Ocel 11 373", "Hliník", "Med"));
    EXPECT_THAT(pickListFromBytes("\nA\r\n\nB\rC\n\r\nD"), ElementsAre("A", "B", "C", "D"));
    EXPECT_TRUE(hasLoneLineFeed("A\nB\r\n"));
    EXPECT_TRUE(hasLoneLineFeed("\nA"));
    EXPECT_FALSE(hasLoneLineFeed("A\r\nB\rC"));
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

TEST(PickListFile, ALineBreakInAnItemIsWrittenAsABlank) {
    EXPECT_EQ(pickListBytes({"Ocel\r\n11 523", "a\nb", "\n\n", " \r ", "Dub"}),
              "Ocel 11 523\r\na b\r\nDub\r\n");
}

TEST(PickListFile, AFileInAnotherEncodingGivesItsItemsAndAnErrorSayingSo) {
    using namespace std::string_view_literals;
    const std::string_view utf16 = "\xFF\xFEO\0c\0e\0l\0\r\0\n\0\xF8\0"
                                   "2\0"
                                   "0\0"sv;
    EXPECT_EQ(pickListFromForeignBytes(utf16, foreignTextKind(utf16)),
              (std::vector<std::string>{"Ocel", "ø20"}));
    EXPECT_EQ(pickListFromForeignBytes("D\xC5\x99"
                                       "evo\nDub\n\n",
                                       ForeignText::Utf8),
              (std::vector<std::string>{"Dřevo", "Dub"}));
    EXPECT_TRUE(pickListFromForeignBytes("PK\0\0"sv, ForeignText::Binary).empty());
    const Error e = foreignPickListError("/p/Material.txt", ForeignText::Utf16LE);
    EXPECT_EQ(e.number(), errc::BadFileFormat);
    EXPECT_EQ(e.description(), "Soubor /p/Material.txt neni text ve Windows-1250, ale v UTF-16; "
                               "polozky se nacetly; soubor se neprepise, dokud seznam nezmenite");
}

TEST(PickListFile, MissingFileGivesFileNotFoundWithItsPath) {
    TempFolder folder;
    fs::path file = folder / "Velikost.txt";
    EXPECT_THAT([&] { readPickList(file); },
                ThrowsError(errc::FileNotFound, HasSubstr(pathToUtf8(file))));
}

} // namespace
} // namespace polozkar
