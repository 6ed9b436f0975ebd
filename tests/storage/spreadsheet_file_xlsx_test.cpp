#include "storage/path_text.h"
#include "storage/spreadsheet_file.h"
#include "storage/workbook_file.h"
#include "support/parts_rows.h"
#include "support/temp_folder.h"
#include "support/temporary_folder_override.h"
#include "support/throws_error.h"
#include "support/xlsx_reader.h"

#include <clocale>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace polozkar {
namespace {

using test::makeRow;
namespace fs = std::filesystem;
using test::readBytes;
using test::readXlsxCells;
using test::TempFolder;
using test::TemporaryFolderOverride;
using test::ThrowsError;
using test::writeBytes;
using test::XlsxCell;
using test::zipEntry;
using testing::ElementsAre;
using testing::HasSubstr;

XlsxCell text(std::string t) {
    return {false, std::move(t)};
}

XlsxCell number(std::string n) {
    return {true, std::move(n)};
}

TEST(Workbook, HoldsTheCaptionsTextsAndCountsAsNumbers) {
    TempFolder folder;
    const fs::path file = folder / "sestava.xlsx";
    writeSpreadsheetFile(file, SpreadsheetFormat::Xlsx,
                         {makeRow({"Šroub M8", "0001", "4", "", "Ocel <11 373>", "M8x20", ""}),
                          makeRow({"Deska & č.2", "0012", "1 ks", "02", "", "", "Svařeno \"A\""}),
                          makeRow({"Kolík", "0100", "1.5", "", "", "", " dva\nradky "})});
    const std::map<std::string, XlsxCell> expected = {
        {"A1", text("Jmeno")},       {"B1", text("Poz.")},          {"C1", text("kusů")},
        {"D1", text("List")},        {"E1", text("Material")},      {"F1", text("Velikost")},
        {"G1", text("Poznámka")},    {"A2", text("Šroub M8")},      {"B2", text("0001")},
        {"C2", number("4")},         {"E2", text("Ocel <11 373>")}, {"F2", text("M8x20")},
        {"A3", text("Deska & č.2")}, {"B3", text("0012")},          {"C3", text("1 ks")},
        {"D3", text("02")},          {"G3", text("Svařeno \"A\"")}, {"A4", text("Kolík")},
        {"B4", text("0100")},        {"C4", number("1.5")},         {"G4", text(" dva\nradky ")},
    };
    EXPECT_EQ(readXlsxCells(file), expected);
    EXPECT_THAT(zipEntry(file, "xl/workbook.xml"), HasSubstr("<sheet name=\"List1\""));
    EXPECT_THAT(folder.entries(), ElementsAre("sestava.xlsx"));
}

// The writer opens its files by narrow names: on Windows the temporary folder of a user
// named in Czech, or in letters that the ANSI code page lacks, must still be reachable.
struct FolderName {
    const char* label;
    const char* utf8;
};

void PrintTo(const FolderName& name, std::ostream* out) {
    *out << name.label;
}

class WorkbookInTemporaryFolder : public testing::TestWithParam<FolderName> {};

TEST_P(WorkbookInTemporaryFolder, IsWrittenAndLeavesNothingThere) {
    TempFolder base;
    const fs::path temporary = base.path() / utf8ToPath(GetParam().utf8);
    fs::create_directories(temporary);
    const fs::path file = base / "sestava.xlsx";
    {
        TemporaryFolderOverride override(temporary);
        // (Windows names the folder with a trailing separator.)
        ASSERT_EQ(fs::temp_directory_path() / "x", temporary / "x");
        writeSpreadsheetFile(file, SpreadsheetFormat::Xlsx, {makeRow({"Šroub", "0001", "2"})});
    }
    EXPECT_EQ(readXlsxCells(file).at("A2"), text("Šroub"));
    EXPECT_TRUE(fs::is_empty(temporary));
}

INSTANTIATE_TEST_SUITE_P(Names, WorkbookInTemporaryFolder,
                         testing::Values(FolderName{"Ascii", "Temp"},
                                         FolderName{"CzechLetters", "Dočasné soubory"},
                                         FolderName{"OutsideTheCodePage", "Временные файлы"}),
                         [](const testing::TestParamInfo<FolderName>& name) {
                             return std::string(name.param.label);
                         });

TEST(Workbook, NumbersKeepTheDecimalPointUnderRegionalSettingsWithAComma) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // The Czech settings by their glibc name, or by the Windows C runtime's.
    const char* czech = nullptr;
    for (const char* name : {"cs_CZ.UTF-8", "Czech_Czechia.1250", "Czech"}) {
        if ((czech = std::setlocale(LC_NUMERIC, name)) != nullptr)
            break;
    }
    if (czech == nullptr)
        GTEST_SKIP() << "no Czech locale";
    const std::string chosen = czech;
    TempFolder folder;
    const fs::path file = folder / "sestava.xlsx";
    writeSpreadsheetFile(file, SpreadsheetFormat::Xlsx, {makeRow({"a", "0001", "2.25"})});
    const std::string after = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(after, chosen);
    EXPECT_EQ(readXlsxCells(file).at("C2"), number("2.25"));
    const std::string xml = zipEntry(file, "xl/worksheets/sheet1.xml");
    EXPECT_THAT(xml, HasSubstr("<pageMargins left=\"0.7\""));
}

TEST(Workbook, ATextTooLongForACellNamesTheCellAndKeepsTheOldFile) {
    TempFolder folder;
    const fs::path file = folder / "sestava.xlsx";
    writeBytes(file, "stary obsah");
    PartsList rows = {makeRow({"a", "0001", "1"}), makeRow({"b", "0002", "1"})};
    rows[1].cells[ColNote] = std::string(40000, 'x');
    EXPECT_THAT([&] { writeSpreadsheetFile(file, SpreadsheetFormat::Xlsx, rows); },
                ThrowsError(6, HasSubstr("G3")));
    EXPECT_EQ(readBytes(file), "stary obsah");
    EXPECT_THAT(folder.entries(), ElementsAre("sestava.xlsx"));
}

TEST(Workbook, AWriteProtectedTargetIsLeftAlone) {
    TempFolder folder;
    const fs::path file = folder / "sestava.xlsx";
    writeBytes(file, "stary obsah");
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_THAT(
        [&] {
            writeSpreadsheetFile(file, SpreadsheetFormat::Xlsx, {makeRow({"a", "0001", "1"})});
        },
        ThrowsError(75, HasSubstr("sestava.xlsx")));
    fs::permissions(file, fs::perms::owner_all);
    EXPECT_EQ(readBytes(file), "stary obsah");
    EXPECT_THAT(folder.entries(), ElementsAre("sestava.xlsx"));
}

} // namespace
} // namespace polozkar
