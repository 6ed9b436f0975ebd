#include "core/error.h"
#include "storage/path_text.h"
#include "storage/table_file.h"
#include "support/parts_rows.h"
#include "support/temp_folder.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar {
namespace {

using test::makeRow;
namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;
using test::ThrowsError;
using test::writeBytes;
using testing::AllOf;
using testing::HasSubstr;

const PartsList kThreeRows = {
    makeRow({"Šroub M8", "0001", "4", "", "Ocel 11 373", "M8x20", ""}),
    makeRow({"Deska č.2", "0002", "1", "2", "S235", "40x40", "Svařeno"}, true),
    makeRow({"Příruba", "0003", "", "", "", "", ""}),
};

const fs::path kDataDir = POLOZKAR_TEST_DATA_DIR;

TEST(TableFile, ThreeRowsGiveExactlyTheBytesOfTheSampleFileAndReadBack) {
    TempFolder folder;
    fs::path file = folder / "sestava.tab";
    writeRowsFile(file, kThreeRows);
    EXPECT_EQ(readBytes(file), readBytes(kDataDir / "storage_three_rows.tab"));

    PartsList grid;
    readRowsFile(file, grid);
    EXPECT_EQ(grid, kThreeRows);
}

TEST(TableFile, CharactersOutsideTheCodePageAreWrittenAsQuestionMarks) {
    TempFolder folder;
    fs::path file = folder / "list.txt";
    writeRowsFile(file, {makeRow({"Møtrik €", "0001"})});
    EXPECT_EQ(readBytes(file), "M?trik \x80@@False@@0001@@@@@@@@@@\r\n");
}

TEST(TableFile, ReadingAppendsToTheRowsAlreadyThere) {
    PartsList grid = {makeRow({"Novy", "0001", "1"})};
    readRowsFile(kDataDir / "storage_three_rows.tab", grid);
    ASSERT_EQ(grid.size(), 4u);
    EXPECT_EQ(grid[0].name(), "Novy");
    EXPECT_EQ(grid[3], kThreeRows[2]);
}

struct FileCase {
    const char* name;
    std::string_view bytes;
    std::vector<std::string> names; // of the rows in the grid afterwards
    long errorNumber;               // 0: read without error
    std::size_t errorLine;
};

class RowsFileReading : public testing::TestWithParam<FileCase> {};

TEST_P(RowsFileReading, KeepsTheRowsReadUpToAFailingLine) {
    const FileCase& c = GetParam();
    TempFolder folder;
    fs::path file = folder / "hand edited.tab";
    writeBytes(file, c.bytes);
    PartsList grid;
    auto read = [&] { readRowsFile(file, grid); };
    if (c.errorNumber == 0)
        EXPECT_NO_THROW(read());
    else
        EXPECT_THAT(read,
                    ThrowsError(c.errorNumber,
                                AllOf(HasSubstr(pathToUtf8(file)),
                                      HasSubstr("radek " + std::to_string(c.errorLine) + ":"))));
    std::vector<std::string> names;
    for (const PartsRow& row : grid)
        names.push_back(row.name());
    EXPECT_EQ(names, c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowsFileReading,
    testing::Values(
        FileCase{"EmptyFile", "", {}, 0, 0},
        FileCase{"LoneCarriageReturns", "A@@True\rB@@False\rC@@0\r", {"A", "B", "C"}, 0, 0},
        FileCase{"MixedLineEnds", "A@@True\r\nB@@False\rC@@0", {"A", "B", "C"}, 0, 0},
        FileCase{"NoFinalLineEnd", "A@@True\r\nB@@False", {"A", "B"}, 0, 0},
        FileCase{"EmptyLineAtTheEnd",
                 "A@@True\r\nB@@False\r\n\r\n",
                 {"A", "B"},
                 errc::SubscriptOutOfRange,
                 3},
        FileCase{"EmptyLineInTheMiddle",
                 "A@@True\r\n\r\nB@@False\r\n",
                 {"A"},
                 errc::SubscriptOutOfRange,
                 2},
        FileCase{
            "NameOnly", "A@@True\r\nB\r\nC@@False\r\n", {"A", "B"}, errc::SubscriptOutOfRange, 2},
        FileCase{"BadCheck", "A@@True\r\nB@@x\r\n", {"A", "B"}, errc::TypeMismatch, 2},
        FileCase{"NineFields",
                 "A@@1@@1@@2@@3@@4@@5@@6@@7\r\nB@@0\r\n",
                 {"A"},
                 errc::SubscriptOutOfRange,
                 1},
        FileCase{"CodePageBytes",
                 "\x8Aroub@@False\r\nP\xF8\xEDruba@@True\r\n",
                 {"Šroub", "Příruba"},
                 0,
                 0}),
    [](const testing::TestParamInfo<FileCase>& p) { return p.param.name; });

TEST(TableFile, LoneLineFeedBelongsToTheLine) {
    TempFolder folder;
    fs::path file = folder / "unix.tab";
    writeBytes(file, "A@@True@@0001\nB@@False@@0002\n");
    PartsList grid;
    readRowsFile(file, grid);
    ASSERT_EQ(grid.size(), 1u);
    EXPECT_EQ(grid[0], makeRow({"A", "0001\nB", "False", "0002\n"}, true));
}

TEST(TableFile, MissingFileOrFolderIsNamed) {
    TempFolder folder;
    const struct {
        fs::path file;
        long number;
    } cases[] = {
        {folder / "list.txt", errc::FileNotFound},
        {folder / "Tabulky" / "a.tab", errc::PathNotFound},
    };
    for (const auto& c : cases) {
        PartsList grid;
        EXPECT_THAT([&] { readRowsFile(c.file, grid); },
                    ThrowsError(c.number, HasSubstr(pathToUtf8(c.file))));
        EXPECT_TRUE(grid.empty());
    }
}

} // namespace
} // namespace polozkar
