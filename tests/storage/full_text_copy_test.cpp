#include "core/error.h"
#include "storage/full_text_copy.h"
#include "storage/pick_list_file.h"
#include "storage/table_file.h"
#include "support/parts_rows.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar {
namespace {

namespace fs = std::filesystem;
using test::makeRow;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;
using testing::UnorderedElementsAre;

TEST(FullTextCopy, EscapesReadBack) {
    for (const char* text : {"", "a\\b", "Ocel\r\n11 523", "\\r je text", "\\", "a\\\\n", "\\a"})
        EXPECT_EQ(unescapeLineBreaks(escapeLineBreaks(text)), text) << text;
    EXPECT_EQ(escapeLineBreaks("x\r\ny\\"), "x\\r\\ny\\\\");
}

TEST(FullTextCopy, AnAutomaticSaveKeepsWhatTheFileCannotHoldBesideItAndTheLoadTakesItBack) {
    TempFolder folder;
    const fs::path file = folder / "list.txt";
    const PartsList grid = {makeRow({"Příruba ø20", "0001", "2", "", "Ocel\r\n11 523", "", ""}),
                            makeRow({"Šroub \\ M8", "0002"}, true)};
    const TextLosses losses = saveKeepingFullText<FullTextRows>(file, grid);
    EXPECT_EQ(losses.characters, std::vector<std::string>{"ø"});
    EXPECT_TRUE(losses.lineBreaks);
    // The file itself reads back line for line.
    EXPECT_EQ(readBytes(file), "P\xF8\xEDruba ?20@@False@@0001@@2@@@@Ocel 11 523@@@@\r\n"
                               "\x8Aroub \\ M8@@True@@0002@@@@@@@@@@\r\n");
    EXPECT_EQ(readBytes(fullTextCopyPath(file)),
              "Příruba ø20@@False@@0001@@2@@@@Ocel\\r\\n11 523@@@@\r\n"
              "Šroub \\\\ M8@@True@@0002@@@@@@@@@@\r\n");

    PartsList loaded;
    EXPECT_EQ(contentFromFullText<FullTextRows>(file, readBytes(file), loaded).copy,
              FullTextCopy::Used);
    EXPECT_EQ(loaded, grid);

    // A save that loses nothing leaves no copy.
    saveKeepingFullText<FullTextRows>(file, PartsList{makeRow({"Deska", "0001"})});
    EXPECT_THAT(folder.entries(), UnorderedElementsAre("list.txt"));
}

TEST(FullTextCopy, ACopyTheFileNoLongerMatchesIsMovedAsideAndNotUsed) {
    TempFolder folder;
    const fs::path file = folder / "Material.txt";
    saveKeepingFullText<FullTextItems>(file, std::vector<std::string>{"ø20", "Ocel"});
    EXPECT_EQ(readBytes(fullTextCopyPath(file)), "ø20\r\nOcel\r\n");
    std::vector<std::string> items;
    EXPECT_EQ(contentFromFullText<FullTextItems>(file, readBytes(file), items).copy,
              FullTextCopy::Used);
    EXPECT_EQ(items, (std::vector<std::string>{"ø20", "Ocel"}));

    // Another program wrote the file since.
    writeBytes(file, "Dub\r\n");
    items.clear();
    EXPECT_EQ(contentFromFullText<FullTextItems>(file, readBytes(file), items).copy,
              FullTextCopy::Stale);
    EXPECT_TRUE(items.empty());
    EXPECT_THAT(folder.entries(), UnorderedElementsAre("Material.txt", "Material.txt.utf8.old"));
    EXPECT_EQ(readBytes(staleFullTextCopyPath(file)), "ø20\r\nOcel\r\n");
    EXPECT_EQ(contentFromFullText<FullTextItems>(file, readBytes(file), items).copy,
              FullTextCopy::None);
}

// The file holds such cells in their at-sign form (row_line.h); the copy holds them whole.
TEST(FullTextCopy, AtSignsThatWouldJoinTheSeparatorAreNamedAndKeptWholeInTheCopy) {
    TempFolder folder;
    const fs::path file = folder / "list.txt";
    const PartsList grid = {makeRow({"Příruba@", "0001", "2", "", "S235@", "", "a@@b"}),
                            makeRow({"Šroub", "0002", "", "", "S235@", "", "x@"}, true)};
    const TextLosses losses = saveKeepingFullText<FullTextRows>(file, grid);
    EXPECT_EQ(losses.atSignCells, (std::vector<std::string>{"Příruba@", "S235@", "a@@b"}));
    EXPECT_TRUE(losses.characters.empty());
    EXPECT_EQ(readBytes(file), "P\xF8\xEDruba@ @@False@@0001@@2@@@@S235@ @@@@a@ @b\r\n"
                               "\x8Aroub@@True@@0002@@@@@@S235@ @@@@x@\r\n");
    EXPECT_EQ(readBytes(fullTextCopyPath(file)),
              "Příruba\\a@@False@@0001@@2@@@@S235\\a@@@@a\\a\\ab\r\n"
              "Šroub@@True@@0002@@@@@@S235\\a@@@@x\\a\r\n");
    PartsList loaded;
    EXPECT_EQ(contentFromFullText<FullTextRows>(file, readBytes(file), loaded).copy,
              FullTextCopy::Used);
    EXPECT_EQ(loaded, grid);

    // A copy without that escape, as other versions wrote it, reads as it always did.
    writeBytes(file, "Deska ?@@False@@0001@@@@@@@@@@a@b\r\n");
    writeBytes(fullTextCopyPath(file), "Deska ø@@False@@0001@@@@@@@@@@a@b\r\n");
    loaded.clear();
    EXPECT_EQ(contentFromFullText<FullTextRows>(file, readBytes(file), loaded).copy,
              FullTextCopy::Used);
    EXPECT_EQ(loaded, PartsList{makeRow({"Deska ø", "0001", "", "", "", "", "a@b"})});
}

const PartsList kOldRows = {makeRow({"Starý ø10", "0001"})};

// A save cut off anywhere leaves the old copy, the new one or both; the load takes the one
// the file's bytes belong to and leaves only that one.
TEST(FullTextCopy, TheLoadTakesTheCopyThatBelongsToTheFileAfterASaveWasCutOff) {
    const PartsList lossy = {makeRow({"Nový ø20", "0001"}), makeRow({"Ø30", "0002"})};
    const PartsList whole = {makeRow({"Nový", "0001"})};
    struct Case {
        const char* name;
        const PartsList& newRows;
        bool fileWritten;
        bool oldCopyLeft;
        FullTextCopy found;
        const PartsList& loaded;
        std::vector<std::string> left;
    } const cases[] = {
        {"BeforeTheFile",
         lossy,
         false,
         true,
         FullTextCopy::Used,
         kOldRows,
         {"list.txt", "list.txt.utf8"}},
        {"AfterTheFile",
         lossy,
         true,
         true,
         FullTextCopy::Used,
         lossy,
         {"list.txt", "list.txt.utf8"}},
        {"WholeBeforeTheFile",
         whole,
         false,
         true,
         FullTextCopy::Used,
         kOldRows,
         {"list.txt", "list.txt.utf8"}},
        {"WholeAfterTheFile", whole, true, true, FullTextCopy::None, whole, {"list.txt"}},
        {"WholeAfterTheOldCopyWent", whole, true, false, FullTextCopy::None, whole, {"list.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder / "list.txt";
        saveKeepingFullText<FullTextRows>(file, kOldRows);
        writeBytes(pendingFullTextCopyPath(file), FullTextRows::copyText(c.newRows));
        if (c.fileWritten)
            writeBytes(file, FullTextRows::fileBytes(c.newRows));
        if (!c.oldCopyLeft)
            fs::remove(fullTextCopyPath(file));

        const std::string bytes = readBytes(file);
        PartsList loaded;
        EXPECT_EQ(contentFromFullText<FullTextRows>(file, bytes, loaded).copy, c.found);
        if (c.found != FullTextCopy::Used)
            readRowsFile(file, loaded);
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_THAT(folder.entries(), testing::UnorderedElementsAreArray(c.left));
    }
}

TEST(FullTextCopy, ASaveThatCannotWriteTheFileKeepsTheOldCopy) {
    TempFolder folder;
    const fs::path file = folder / "list.txt";
    saveKeepingFullText<FullTextRows>(file, kOldRows);
    fs::permissions(file, fs::perms::owner_read);
    for (const PartsList& newRows :
         {PartsList{makeRow({"Nový ø20", "0001"})}, PartsList{makeRow({"Nový", "0001"})}}) {
        EXPECT_THROW(saveKeepingFullText<FullTextRows>(file, newRows), Error);
        EXPECT_THAT(folder.entries(), UnorderedElementsAre("list.txt", "list.txt.utf8"));
        PartsList loaded;
        EXPECT_EQ(contentFromFullText<FullTextRows>(file, readBytes(file), loaded).copy,
                  FullTextCopy::Used);
        EXPECT_EQ(loaded, kOldRows);
    }
}

// Kept copies are numbered; the move of one into a name that is taken never replaces what
// has that name.
TEST(FullTextCopy, CopiesTheFileNoLongerMatchesAreKeptUnderNamesOfTheirOwn) {
    TempFolder folder;
    const fs::path file = folder / "Material.txt";
    fs::create_directory(folder / "Material.txt.utf8.old");
    for (const char* kept : {"Material.txt.utf8.2.old", "Material.txt.utf8.3.old"}) {
        SCOPED_TRACE(kept);
        saveKeepingFullText<FullTextItems>(file, std::vector<std::string>{kept, "ø20"});
        writeBytes(file, "Dub\r\n");
        std::vector<std::string> items;
        const FullTextFound found = contentFromFullText<FullTextItems>(file, "Dub\r\n", items);
        EXPECT_EQ(found.copy, FullTextCopy::Stale);
        EXPECT_EQ(found.keptAt, folder / kept);
        EXPECT_EQ(readBytes(folder / kept), std::string(kept) + "\r\nø20\r\n");
    }
    EXPECT_TRUE(fs::is_empty(folder / "Material.txt.utf8.old"));
    EXPECT_FALSE(fs::exists(fullTextCopyPath(file)));
}

// The file was written by another program since the copy was: the save does not delete the
// copy, it keeps it aside.
TEST(FullTextCopy, ASaveKeepsACopyTheFileOnTheDiskNoLongerMatches) {
    TempFolder folder;
    const fs::path file = folder / "Material.txt";
    saveKeepingFullText<FullTextItems>(file, std::vector<std::string>{"ø20"});
    writeBytes(file, "Dub\r\n");
    saveKeepingFullText<FullTextItems>(file, std::vector<std::string>{"Buk"});
    EXPECT_THAT(folder.entries(), UnorderedElementsAre("Material.txt", "Material.txt.utf8.old"));
    EXPECT_EQ(readBytes(staleFullTextCopyPath(file)), "ø20\r\n");
    EXPECT_EQ(readBytes(file), "Buk\r\n");
}

} // namespace
} // namespace polozkar
