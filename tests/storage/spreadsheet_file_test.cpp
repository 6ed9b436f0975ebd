#include "storage/spreadsheet_file.h"
#include "storage/workbook_file.h"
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
using testing::ElementsAre;
using testing::HasSubstr;

const PartsList kTwoRows = {
    makeRow({"Šroub M8", "0001", "4", "", "Ocel 11 373", "M8x20", ""}),
    makeRow({"Deska; č.2", "0012", "1 ks", "2", "S235", "40x40", "Svařeno \"A\""}),
};

TEST(SpreadsheetFile, TheFormatFollowsTheFileName) {
    const SpreadsheetFormat other =
        workbooksSupported() ? SpreadsheetFormat::Xlsx : SpreadsheetFormat::Csv;
    struct Case {
        const char* name;
        SpreadsheetFormat format;
    };
    const Case cases[] = {{"a.csv", SpreadsheetFormat::Csv},
                          {"A.CSV", SpreadsheetFormat::Csv},
                          {"a.xlsx", SpreadsheetFormat::Xlsx},
                          {"a.XlsX", SpreadsheetFormat::Xlsx},
                          {"a.csv.txt", other},
                          {"a", other},
                          {"csv", other},
                          {"dir.csv/a", other}};
    for (const Case& c : cases)
        EXPECT_EQ(spreadsheetFormatFor(c.name), c.format) << c.name;
}

TEST(SpreadsheetFile, TheCsvFileHoldsTheCaptionsAndTheRows) {
    TempFolder folder;
    writeSpreadsheetFile(folder / "sestava.csv", SpreadsheetFormat::Csv, kTwoRows);
    EXPECT_EQ(readBytes(folder / "sestava.csv"),
              "\xEF\xBB\xBF"
              "Jmeno;Poz.;kusů;List;Material;Velikost;Poznámka\r\n"
              "Šroub M8;0001;4;;Ocel 11 373;M8x20;\r\n"
              "\"Deska; č.2\";0012;1 ks;2;S235;40x40;\"Svařeno \"\"A\"\"\"\r\n");
    EXPECT_THAT(folder.entries(), ElementsAre("sestava.csv"));
}

TEST(SpreadsheetFile, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    TempFolder folder;
    const fs::path target = folder / "sestava.csv";
    writeBytes(target, "stary obsah");
    fs::permissions(target, fs::perms::owner_read);
    EXPECT_THAT([&] { writeSpreadsheetFile(target, SpreadsheetFormat::Csv, kTwoRows); },
                ThrowsError(75, HasSubstr("sestava.csv")));
    fs::permissions(target, fs::perms::owner_all);
    EXPECT_EQ(readBytes(target), "stary obsah");
    EXPECT_THAT(folder.entries(), ElementsAre("sestava.csv"));

    EXPECT_THAT(
        [&] { writeSpreadsheetFile(folder / "chybi" / "a.csv", SpreadsheetFormat::Csv, kTwoRows); },
        ThrowsError(76, HasSubstr("chybi")));
}

} // namespace
} // namespace polozkar
