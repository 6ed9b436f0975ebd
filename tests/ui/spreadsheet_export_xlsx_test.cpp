#include "support/form_fixture.h"
#include "support/grid_menu.h"
#include "support/parts_rows.h"
#include "support/window_reading.h"
#include "support/xlsx_reader.h"
#include "ui/qt_paths.h"

#include <QDir>

namespace polozkar::ui::test {
namespace {

using polozkar::test::makeRow;
using polozkar::test::readXlsxCells;
using polozkar::test::XlsxCell;
using SpreadsheetExportXlsxTest = FormFixture;

TEST_F(SpreadsheetExportXlsxTest, AnXlsxNameGivesAWorkbookOfTheGrid) {
    Form1& f = form();
    PartsRow a;
    a.cells = {"Příruba", "0001", "3", "", "S235", "", ""};
    PartsRow b;
    b.cells = {"Šroub M8", "0012", "2 ks", "4", "", "M8x20", "ČSN 02 1101"};
    partsList(f).replaceRows({a, b});
    const QString target = path("sestava.xlsx");
    dialogs.queueAnswer(target);
    chooseFromGridMenu(f, "m_Sesit");
    EXPECT_EQ(statusText(f), "Ulozeni ok " + QDir::toNativeSeparators(target));

    const std::map<std::string, XlsxCell> expected = {
        {"A1", {false, "Jmeno"}},    {"B1", {false, "Poz."}},        {"C1", {false, "kusů"}},
        {"D1", {false, "List"}},     {"E1", {false, "Material"}},    {"F1", {false, "Velikost"}},
        {"G1", {false, "Poznámka"}}, {"A2", {false, "Příruba"}},     {"B2", {false, "0001"}},
        {"C2", {true, "3"}},         {"E2", {false, "S235"}},        {"A3", {false, "Šroub M8"}},
        {"B3", {false, "0012"}},     {"C3", {false, "2 ks"}},        {"D3", {false, "4"}},
        {"F3", {false, "M8x20"}},    {"G3", {false, "ČSN 02 1101"}},
    };
    EXPECT_EQ(readXlsxCells(toPath(target)), expected);
}

// Texts stay texts whatever they begin with, every character is kept, and under Czech
// regional settings a count with a decimal comma is a number.
TEST_F(SpreadsheetExportXlsxTest, FormulaTextsStayStringsAndACzechDecimalCountIsANumber) {
    decimalSeparator = ",";
    Form1& f = form();
    partsList(f).replaceRows({makeRow({"=1+2", "0001", "2,5", "", "ø20", "@SUM(1+1)", "-2+3"}),
                              makeRow({"Deska", "0002", "-5", "", "", "", ""})});
    const QString target = path("sestava.xlsx");
    dialogs.queueAnswer(target);
    chooseFromGridMenu(f, "m_Sesit");
    const std::map<std::string, XlsxCell> cells = readXlsxCells(toPath(target));
    const std::pair<const char*, XlsxCell> expected[] = {
        {"A2", {false, "=1+2"}},      {"C2", {true, "2.5"}},   {"E2", {false, "ø20"}},
        {"F2", {false, "@SUM(1+1)"}}, {"G2", {false, "-2+3"}}, {"C3", {true, "-5"}}};
    for (const auto& [cell, value] : expected) {
        ASSERT_TRUE(cells.count(cell)) << cell;
        EXPECT_EQ(cells.at(cell), value) << cell << " " << cells.at(cell).value;
    }
}

} // namespace
} // namespace polozkar::ui::test
