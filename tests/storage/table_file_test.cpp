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
using testing::Throws;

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

TEST(TableFile, BytesThatAreNoTableFileAreRefusedAndTheGridKeepsItsRows) {
    using namespace std::string_view_literals;
    struct Case {
        const char* name;
        std::string_view bytes;
        long number;
        const char* why;
    };
    const Case cases[] = {
        {"zip", "PK\x03\x04\x14\0\0\0\x08\0word/doc.xml\r\n"sv, errc::BadFileFormat,
         "radek 1: obsahuje bajt 0"},
        {"nul on line 3", "A@@True\r\nB@@False\r\nC\0@@True\r\n"sv, errc::BadFileFormat,
         "radek 3: obsahuje bajt 0"},
        {"utf-16",
         "\xFF\xFE"
         "A\0@\0@\0"sv,
         errc::BadFileFormat, "radek 1: obsahuje bajt 0"},
        {"no line reads", "PK garbage\r\n\x01\x02\r\nthird@@maybe\r\n"sv, errc::SubscriptOutOfRange,
         "radek 1: za jmenem chybi"},
        {"only an empty line", "\r\n"sv, errc::SubscriptOutOfRange, "radek 1: prazdny radek"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        fs::path file = folder / "archiv.tab";
        writeBytes(file, c.bytes);
        PartsList grid = kThreeRows;
        EXPECT_THAT([&] { readRowsFile(file, grid); },
                    Throws<NotARowsFile>(testing::AllOf(
                        testing::Property(&Error::number, c.number),
                        testing::Property(&Error::description,
                                          AllOf(HasSubstr(pathToUtf8(file)), HasSubstr(c.why))))))
            << c.name;
        EXPECT_EQ(grid, kThreeRows) << c.name;
    }
}

TEST(TableFile, ABrokenFirstLineBeforeRowsIsStillALoadThatStopsThere) {
    PartsList grid;
    EXPECT_THAT([&] { appendRowsFromBytes("B\r\nA@@True\r\n", grid, "t.tab"); },
                ThrowsError(errc::SubscriptOutOfRange, HasSubstr("radek 1:")));
    ASSERT_EQ(grid.size(), 1u);
    EXPECT_EQ(grid[0].name(), "B");
}

TEST(TableFile, ALineBreakInACellIsWrittenAsABlankSoEveryRowReadsBack) {
    TempFolder folder;
    fs::path file = folder / "list.txt";
    const PartsList written = {makeRow({"Deska", "0001", "1", "", "Ocel\r\n11 523", "", ""}),
                               makeRow({"Trubka\r", "0002", "", "", "", "40\nx40", "a\rb"}),
                               makeRow({"Konec", "0003"})};
    writeRowsFile(file, written);
    EXPECT_EQ(readBytes(file), "Deska@@False@@0001@@1@@@@Ocel 11 523@@@@\r\n"
                               "Trubka @@False@@0002@@@@@@@@40 x40@@a b\r\n"
                               "Konec@@False@@0003@@@@@@@@@@\r\n");
    PartsList grid;
    readRowsFile(file, grid);
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[0].cells[ColMaterial], "Ocel 11 523");
    EXPECT_EQ(grid[2].name(), "Konec");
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
