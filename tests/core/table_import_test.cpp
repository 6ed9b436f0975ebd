/*
 * Checks that a parts table read cell by cell gives the parts list back, in two tests by writing
 * the table with fullTablePlan first. importTable gets the table size and two callbacks, one that
 * returns a cell's text and one that is told of each row taken. Reader serves both from a vector
 * of texts and logs the calls, so the order of reading can be checked as well as the rows.
 */
#include "core/new_table_plan.h"
#include "core/table_import.h"
#include "support/plan_walk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace polozkar {
namespace {

using test::partsRow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Cells = std::vector<std::vector<std::string>>;

// Reads a table of cell texts, logging each cell read and each row taken.
struct Reader {
    // Held by reference, so the table must outlive the Reader.
    const Cells& cells;
    std::vector<std::string> log;

    PartsList import(long columns) {
        return importTable(
            static_cast<long>(cells.size()), columns,
            [&](long r, long c) {
                // Rows and columns count from 1. A read outside the table makes at() throw, so it
                // cannot pass unnoticed.
                log.push_back(std::to_string(r) + "," + std::to_string(c));
                return cells.at(r - 1).at(c - 1);
            },
            [&](long r) { log.push_back("row " + std::to_string(r)); });
    }
};

PartsList imported(const Cells& cells) {
    Reader reader{cells, {}};
    return reader.import(7);
}

TEST(TableImport, FullTableReadsBackInGridOrder) {
    PartsList rows = {
        partsRow("A", "0001", "2", "2", "Ocel", "D20", "kalit"),
        partsRow("B", "0002", "1", "", "Mosaz", "", ""),
        partsRow("C", "0003", "4", "3", "", "40x5", "pozn"),
    };
    test::WalkedTable table(
        fullTablePlan(parseTableLayout(defaultParameterText(), WidthKey::FullTable), rows));
    // Three parts in nine rows leave six that the import has to pass over.
    ASSERT_EQ(table.cells.size(), 9u);

    // Positions come back without their leading zeros, rows with a sheet checked.
    EXPECT_THAT(imported(table.cells),
                ElementsAre(partsRow("A", "1", "2", "2", "Ocel", "D20", "kalit"),
                            partsRow("B", "2", "1", "", "Mosaz", "", ""),
                            partsRow("C", "3", "4", "3", "", "40x5", "pozn")));
    EXPECT_TRUE(imported(table.cells)[0].checked);
    EXPECT_FALSE(imported(table.cells)[1].checked);
}

TEST(TableImport, CzechLettersThroughTheCellsAndBack) {
    PartsList rows = {partsRow("Šroub č. 5 – příruba", "0001", "2 ks", "2", "Ocel žárově zinkovaná",
                               "Ø 8", "Poznámka: ďábelsky těsné")};
    test::WalkedTable table(
        fullTablePlan(parseTableLayout(defaultParameterText(), WidthKey::FullTable), rows));
    PartsList back = imported(table.cells);
    ASSERT_EQ(back.size(), 1u);
    // The position comes back as the number 1 without its zeros; the other texts must return
    // unchanged.
    rows[0].cells[ColPosition] = "1";
    EXPECT_EQ(back[0], rows[0]);
}

// Cells 1 and 7 are read first and decide whether a row is taken. Row 3 is, and its cells then
// follow as name, position, count, sheet, material, size, note, which is 2, 1, 3, 7, 5, 4, 6. Row
// 2 has no position and row 1 has List in cell 7, so both end after two reads.
TEST(TableImport, ReadsBottomUpAndEachTakenRowInTheMappingOrder) {
    Cells cells = {
        {"Pozice", "nazev", "Kusu", "Ciste rozmery", "Material", "Poznamka", "List"},
        {"", "", "", "", "", "", ""},
        {"7", "Hridel", "2", "D20", "Ocel", "kalit", "4"},
    };
    Reader reader{cells, {}};
    PartsList rows = reader.import(7);
    EXPECT_THAT(reader.log, ElementsAre("3,1", "3,7", "row 3", "3,2", "3,1", "3,3", "3,7", "3,5",
                                        "3,4", "3,6", "2,1", "2,7", "1,1", "1,7"));
    EXPECT_THAT(rows, ElementsAre(partsRow("Hridel", "7", "2", "4", "Ocel", "D20", "kalit")));
}

// A row is taken when cell 1 is not empty and cell 7 is not exactly List. Another letter case or
// an added blank in cell 7 makes it a part, and a single blank counts as a position. A header is
// known by cell 7 alone, so one that says Vykres there is taken.
TEST(TableImport, SkipsFreeRowsAndTheHeader) {
    const struct {
        const char* what;
        std::vector<std::string> row;
        bool taken;
    } cases[] = {
        {"free row", {"", "", "", "", "", "", ""}, false},
        {"part without a position", {"", "Hridel", "2", "", "", "", "4"}, false},
        {"default header", {"Pozice", "nazev", "Kusu", "a", "b", "c", "List"}, false},
        {"a part whose sheet reads List", {"5", "Hridel", "", "", "", "", "List"}, false},
        {"changed header", {"Pozice", "nazev", "Kusu", "a", "b", "c", "Vykres"}, true},
        {"seventh cell in another case", {"Pozice", "nazev", "", "", "", "", "list"}, true},
        {"seventh cell with a blank", {"Pozice", "nazev", "", "", "", "", "List "}, true},
        {"a blank position", {" ", "Hridel", "", "", "", "", ""}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(imported(Cells{c.row}).size(), c.taken ? 1u : 0u);
    }
}

// With 6 or 8 columns the import returns an empty list before it asks for a cell, as the empty log
// shows.
TEST(TableImport, OnlyATableOfSevenColumnsIsRead) {
    Cells cells = {{"Pozice", "nazev", "Kusu", "Ciste rozmery", "Material", "Poznamka"},
                   {"7", "Hridel", "2", "D20", "Ocel", "kalit"}};
    for (long columns : {6L, 8L}) {
        Reader reader{cells, {}};
        EXPECT_THAT(reader.import(columns), IsEmpty());
        EXPECT_THAT(reader.log, IsEmpty());
    }
}

} // namespace
} // namespace polozkar
