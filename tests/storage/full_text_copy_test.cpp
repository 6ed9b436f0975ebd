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
    for (const char* text : {"", "a\\b", "Ocel\r\n11 523", "\\r je text", "\\", "a\\\\n"})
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
    EXPECT_EQ(contentFromFullText<FullTextRows>(file, readBytes(file), loaded), FullTextCopy::Used);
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
    EXPECT_EQ(contentFromFullText<FullTextItems>(file, readBytes(file), items), FullTextCopy::Used);
    EXPECT_EQ(items, (std::vector<std::string>{"ø20", "Ocel"}));

    // Another program wrote the file since.
    writeBytes(file, "Dub\r\n");
    items.clear();
    EXPECT_EQ(contentFromFullText<FullTextItems>(file, readBytes(file), items),
              FullTextCopy::Stale);
    EXPECT_TRUE(items.empty());
    EXPECT_THAT(folder.entries(), UnorderedElementsAre("Material.txt", "Material.txt.utf8.old"));
    EXPECT_EQ(readBytes(staleFullTextCopyPath(file)), "ø20\r\nOcel\r\n");
    EXPECT_EQ(contentFromFullText<FullTextItems>(file, readBytes(file), items), FullTextCopy::None);
}

} // namespace
} // namespace polozkar
