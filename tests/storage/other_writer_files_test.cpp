#include "storage/changed_pick_list.h"
#include "storage/file_stamp.h"
#include "storage/full_text_copy.h"
#include "storage/kept_version.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;
using testing::ElementsAre;

// Whether a save would lose what another writer put into the file.
TEST(FileStamp, OnlyAnotherWritersContentIsInTheWay) {
    const FileStamp read = stampOfBytes("A\r\n");
    const FileStamp ours = stampOfBytes("A\r\nB\r\n");
    struct Case {
        const char* what;
        std::optional<FileStamp> known;
        FileStamp onDisk;
        bool changed;
    };
    const Case cases[] = {
        {"as read", read, read, false},
        {"as we are about to write it", read, ours, false},
        {"removed", read, FileStamp{}, false},
        {"never looked at", std::nullopt, stampOfBytes("C\r\n"), false},
        {"another content", read, stampOfBytes("C\r\n"), true},
        {"as long, other bytes", read, stampOfBytes("C\r\n\r\n"), true},
        {"made while it was missing", FileStamp{}, stampOfBytes("C\r\n"), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(changedByOtherWriter(c.known, c.onDisk, ours), c.changed) << c.what;
}

TEST(FileStamp, TheDiskVersionOfAMissingFileIsItsOwn) {
    TempFolder folder;
    EXPECT_FALSE(readDiskVersion(folder / "list.txt").stamp.exists);
    EXPECT_FALSE(readDiskVersion(folder / "none" / "list.txt").stamp.exists);
    writeBytes(folder / "list.txt", "A\r\n");
    const DiskVersion disk = readDiskVersion(folder / "list.txt");
    EXPECT_EQ(disk.bytes, "A\r\n");
    EXPECT_EQ(disk.stamp, stampOfBytes("A\r\n"));
}

TEST(KeptVersion, TheOtherVersionGetsAFreeDatedName) {
    TempFolder folder;
    const fs::path file = folder / "list.txt";
    writeBytes(fullTextCopyPath(file), "their whole text");
    const fs::path first = keepOtherVersion(file, "theirs 1", "2027-01-05_06-12-30");
    EXPECT_EQ(first, folder / "list.2027-01-05_06-12-30.txt");
    EXPECT_EQ(readBytes(first), "theirs 1");
    EXPECT_EQ(readBytes(fullTextCopyPath(first)), "their whole text");
    const fs::path second = keepOtherVersion(file, "theirs 2", "2027-01-05_06-12-30");
    EXPECT_EQ(second, folder / "list.2027-01-05_06-12-30 (2).txt");
    EXPECT_EQ(readBytes(first), "theirs 1");
    EXPECT_EQ(readBytes(second), "theirs 2");
}

TEST(KeptVersion, TheNoteIsTakenOnce) {
    TempFolder folder;
    const fs::path file = folder / "list.txt";
    EXPECT_TRUE(takeKeptVersionNote(file).empty());
    noteKeptVersion(file, folder / "list.a.txt");
    noteKeptVersion(file, folder / "list.b.txt");
    EXPECT_THAT(takeKeptVersionNote(file),
                ElementsAre(folder / "list.a.txt", folder / "list.b.txt"));
    EXPECT_FALSE(fs::exists(keptNotePath(file)));
    EXPECT_TRUE(takeKeptVersionNote(file).empty());
}

TEST(ChangedPickList, TheFilesNewItemsJoinOursInOurOrder) {
    TempFolder folder;
    const fs::path file = folder / "Material.txt";
    const std::vector<std::string> ours = {"Ocel", "Mosaz"};
    writeBytes(file, "Ocel\r\n");
    const FileStamp read = stampOfBytes("Ocel\r\n");
    PickListToSave same = pickListToSave(file, read, ours);
    EXPECT_EQ(same.items, ours);
    EXPECT_FALSE(same.merged);

    writeBytes(file, "Hlinik\r\nOcel\r\nMed\r\nHlinik\r\n");
    PickListToSave merged = pickListToSave(file, read, ours);
    EXPECT_THAT(merged.items, ElementsAre("Ocel", "Mosaz", "Hlinik", "Med"));
    EXPECT_TRUE(merged.merged);
    EXPECT_FALSE(merged.foreignOnDisk);

    // An editor saved it as UTF-16: its items are read as a load reads them.
    writeBytes(file, std::string("\xFF\xFE"
                                 "C\0u\0\r\0\n\0",
                                 10));
    PickListToSave foreign = pickListToSave(file, read, ours);
    EXPECT_THAT(foreign.items, ElementsAre("Ocel", "Mosaz", "Cu"));
    EXPECT_TRUE(foreign.foreignOnDisk);
}

TEST(ChangedPickList, TheWholeTextBesideTheFileCounts) {
    TempFolder folder;
    const fs::path file = folder / "Material.txt";
    saveKeepingFullText<FullTextItems>(
        file, std::vector<std::string>{"Ocel", "Sva\xC5\x99ovan\xC3\xA1 \xC3\xB8"});
    PickListToSave save = pickListToSave(file, stampOfBytes("Ocel\r\n"), {"Ocel"});
    EXPECT_THAT(save.items, ElementsAre("Ocel", "Sva\xC5\x99ovan\xC3\xA1 \xC3\xB8"));
}

} // namespace
} // namespace polozkar
