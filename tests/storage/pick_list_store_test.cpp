#include "storage/full_text_copy.h"
#include "storage/pick_list_store.h"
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
using testing::IsEmpty;

TEST(PickListStore, AMissingFileIsAFailureAndTheFirstSaveWritesTheList) {
    TempFolder dir;
    const fs::path file = dir / "Material.txt";
    PickListStore store;
    const PickListStore::Loaded loaded = store.load(file);
    ASSERT_TRUE(loaded.failure);
    EXPECT_EQ(loaded.failure->error.number(), errc::FileNotFound);
    EXPECT_THAT(loaded.added, IsEmpty());
    EXPECT_THAT(loaded.notices, IsEmpty());

    // An empty list has nothing to write.
    FileResult<PickListStore::Saved> nothing = store.save(file);
    ASSERT_TRUE(nothing);
    EXPECT_FALSE(nothing.value().written);
    EXPECT_FALSE(fs::exists(file));

    EXPECT_TRUE(store.grow("Ocel"));
    EXPECT_FALSE(store.grow("Ocel"));
    FileResult<PickListStore::Saved> saved = store.save(file);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved.value().written);
    EXPECT_EQ(readBytes(file), "Ocel\r\n");
    EXPECT_FALSE(fs::exists(dir / "Material.txt.bak"));
}

// A file the program would change by writing it is written only once the list changed, and
// one not read whole as text of its format is kept as ".bak" first.
TEST(PickListStore, AFileNotInTheProgramsFormIsKeptUntilTheListChanges) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> items;
        long failure; // 0: none
        bool backup;
    };
    const Case cases[] = {
        {"line feeds", "A\nB\n", {"A", "B"}, 0, false},
        {"UTF-8", "\xC5\xA0roub\r\n", {"\xC5\xA0roub"}, errc::BadFileFormat, true},
        {"UTF-16",
         std::string("\xFF\xFE"
                     "A\0\r\0\n\0",
                     8),
         {"A"},
         errc::BadFileFormat,
         true},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        const fs::path file = dir / "Material.txt";
        writeBytes(file, c.bytes);
        PickListStore store;
        const PickListStore::Loaded loaded = store.load(file);
        EXPECT_EQ(loaded.added, c.items) << c.what;
        EXPECT_EQ(store.items(), c.items) << c.what;
        EXPECT_EQ(loaded.failure ? loaded.failure->error.number() : 0, c.failure) << c.what;
        if (c.failure) {
            // Told besides the status, which a later load replaces.
            ASSERT_EQ(loaded.notices.size(), 1u) << c.what;
            EXPECT_EQ(loaded.notices[0].kind, FileNotice::Kind::LoadFailed) << c.what;
            EXPECT_EQ(loaded.notices[0].error->number(), c.failure) << c.what;
        }

        FileResult<PickListStore::Saved> unchanged = store.save(file);
        ASSERT_TRUE(unchanged) << c.what;
        EXPECT_FALSE(unchanged.value().written) << c.what;
        EXPECT_EQ(readBytes(file), c.bytes) << c.what;

        store.grow("Nove");
        FileResult<PickListStore::Saved> saved = store.save(file);
        ASSERT_TRUE(saved) << c.what;
        EXPECT_TRUE(saved.value().written) << c.what;
        EXPECT_EQ(fs::exists(dir / "Material.txt.bak"), c.backup) << c.what;
        if (c.backup) {
            EXPECT_EQ(readBytes(dir / "Material.txt.bak"), c.bytes) << c.what;
        }
    }
}

TEST(PickListStore, AFileThatCannotBeReadIsBackedUpBeforeAChangedListReplacesIt) {
    TempFolder dir;
    const fs::path file = dir / "Material.txt";
    fs::create_directory(file); // no file to read: the load fails, yet something is there
    PickListStore store;
    const PickListStore::Loaded loaded = store.load(file);
    ASSERT_TRUE(loaded.failure);
    EXPECT_NE(loaded.failure->error.number(), errc::FileNotFound);
    store.grow("Ocel");
    // Not the list's to replace without its backup, which cannot be read either.
    FileResult<PickListStore::Saved> saved = store.save(file);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(fs::is_directory(file));
}

TEST(PickListStore, TheWholeTextComesBackFromTheCopyAndIsTold) {
    TempFolder dir;
    const fs::path file = dir / "Poznamka.txt";
    PickListStore first;
    first.grow("\xE2\x86\x92 dal"); // an arrow, outside the code page
    ASSERT_TRUE(first.save(file));
    EXPECT_EQ(readBytes(file), "? dal\r\n");

    PickListStore next;
    const PickListStore::Loaded loaded = next.load(file);
    EXPECT_FALSE(loaded.failure);
    EXPECT_THAT(loaded.added, ElementsAre("\xE2\x86\x92 dal"));
    ASSERT_EQ(loaded.notices.size(), 1u);
    const FileNotice& notice = loaded.notices[0];
    EXPECT_EQ(notice.kind, FileNotice::Kind::FullTextUsed);
    EXPECT_EQ(notice.file, file);
    EXPECT_EQ(notice.other, fullTextCopyPath(file));
    EXPECT_THAT(notice.losses.characters, ElementsAre("\xE2\x86\x92"));
    EXPECT_EQ(notice.keptText, FullTextItems::copyText(next.items()));
}

TEST(PickListStore, ACopyTheFileNoLongerMatchesIsMovedAsideAndTold) {
    TempFolder dir;
    const fs::path file = dir / "Poznamka.txt";
    PickListStore first;
    first.grow("\xE2\x86\x92");
    ASSERT_TRUE(first.save(file));
    writeBytes(file, "Jine\r\n"); // an editor changed the file

    PickListStore next;
    const PickListStore::Loaded loaded = next.load(file);
    EXPECT_FALSE(loaded.failure);
    EXPECT_THAT(loaded.added, ElementsAre("Jine"));
    ASSERT_EQ(loaded.notices.size(), 1u);
    EXPECT_EQ(loaded.notices[0].kind, FileNotice::Kind::StaleCopy);
    EXPECT_EQ(loaded.notices[0].other, staleFullTextCopyPath(file));
    EXPECT_TRUE(fs::exists(staleFullTextCopyPath(file)));
}

TEST(PickListStore, WhatAnotherWriterAddedJoinsTheSavedList) {
    TempFolder dir;
    const fs::path file = dir / "Material.txt";
    writeBytes(file, "A\r\n");
    PickListStore store;
    ASSERT_FALSE(store.load(file).failure);
    writeBytes(file, "A\r\nTheirs\r\n");
    store.grow("Ours");
    FileResult<PickListStore::Saved> saved = store.save(file);
    ASSERT_TRUE(saved);
    EXPECT_THAT(saved.value().added, ElementsAre("Theirs"));
    EXPECT_THAT(store.items(), ElementsAre("A", "Ours", "Theirs"));
    EXPECT_EQ(readBytes(file), "A\r\nOurs\r\nTheirs\r\n");
}

} // namespace
} // namespace polozkar
