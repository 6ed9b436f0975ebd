#include "storage/full_text_copy.h"
#include "storage/kept_version.h"
#include "storage/list_files.h"
#include "storage/program_files.h"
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
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> names(const PartsList& rows) {
    std::vector<std::string> list;
    for (const PartsRow& row : rows)
        list.push_back(row.cells[ColName]);
    return list;
}

// What a load gives the grid: rows replace it, none leave it as it was.
TEST(LoadTableFile, GivesTheRowsTheGridTakes) {
    struct Case {
        const char* what;
        std::optional<std::string> bytes; // none: no file
        std::optional<std::vector<std::string>> rows;
        long failure; // 0: none
    };
    const Case cases[] = {
        {"whole", "A@@True\r\nB@@False\r\n", std::vector<std::string>{"A", "B"}, 0},
        {"missing", std::nullopt, std::vector<std::string>{}, errc::FileNotFound},
        {"broken line", "A@@True\r\nB@@x\r\n", std::vector<std::string>{"A", "B"},
         errc::TypeMismatch},
        {"no table file", std::string("PK\x03\x04\0\0", 6), std::nullopt, errc::BadFileFormat},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        const fs::path file = dir / "a.tab";
        if (c.bytes)
            writeBytes(file, *c.bytes);
        const RowsLoaded loaded = loadTableFile(file);
        EXPECT_EQ(loaded.failure ? loaded.failure->error.number() : 0, c.failure) << c.what;
        ASSERT_EQ(loaded.rows.has_value(), c.rows.has_value()) << c.what;
        if (c.rows) {
            EXPECT_EQ(names(*loaded.rows), *c.rows) << c.what;
        }
        EXPECT_THAT(loaded.notices, IsEmpty()) << c.what;
    }
}

TEST(LastListStore, AListThatWasNotReadWholeIsBackedUpBeforeTheSaveReplacesIt) {
    TempFolder dir;
    const std::string broken = "A@@True\r\nB@@x\r\nC@@True\r\n";
    writeBytes(lastListPath(dir.path()), broken);
    LastListStore store;
    const RowsLoaded loaded = store.load(dir.path());
    ASSERT_TRUE(loaded.failure);
    ASSERT_TRUE(loaded.rows);
    FileResult<fs::path> saved = store.save(dir.path(), *loaded.rows);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.value(), lastListPath(dir.path()));
    EXPECT_EQ(readBytes(lastListBackupPath(dir.path())), broken);

    // Read whole since: the next save keeps no other backup.
    FileResult<fs::path> again = store.save(dir.path(), {makeRow({"D"})});
    ASSERT_TRUE(again);
    EXPECT_EQ(readBytes(lastListBackupPath(dir.path())), broken);
    EXPECT_FALSE(fs::exists(dir / "list.txt (2).bak"));
    EXPECT_EQ(readBytes(lastListPath(dir.path())), "D@@False@@@@@@@@@@@@\r\n");
}

TEST(LastListStore, TheWholeTextComesBackFromTheCopyAndIsTold) {
    TempFolder dir;
    LastListStore first;
    ASSERT_TRUE(first.save(dir.path(), {makeRow({"\xE2\x86\x92"})}));
    LastListStore next;
    const RowsLoaded loaded = next.load(dir.path());
    EXPECT_FALSE(loaded.failure);
    ASSERT_TRUE(loaded.rows);
    EXPECT_THAT(names(*loaded.rows), ElementsAre("\xE2\x86\x92"));
    ASSERT_EQ(loaded.notices.size(), 1u);
    EXPECT_EQ(loaded.notices[0].kind, FileNotice::Kind::FullTextUsed);
    EXPECT_EQ(loaded.notices[0].other, fullTextCopyPath(lastListPath(dir.path())));
    EXPECT_EQ(loaded.notices[0].keptText, FullTextRows::copyText(*loaded.rows));
}

TEST(LastListStore, AStaleCopyIsToldAlsoWhenTheFileIsNoTableFile) {
    TempFolder dir;
    LastListStore first;
    ASSERT_TRUE(first.save(dir.path(), {makeRow({"\xE2\x86\x92"})}));
    writeBytes(lastListPath(dir.path()), std::string("PK\x03\x04\0\0", 6));
    LastListStore next;
    const RowsLoaded loaded = next.load(dir.path());
    ASSERT_TRUE(loaded.failure);
    EXPECT_EQ(loaded.failure->error.number(), errc::BadFileFormat);
    EXPECT_FALSE(loaded.rows);
    ASSERT_EQ(loaded.notices.size(), 1u);
    EXPECT_EQ(loaded.notices[0].kind, FileNotice::Kind::StaleCopy);
}

TEST(LastListStore, AnotherWritersVersionIsSeenKeptOnceAndNoted) {
    TempFolder dir;
    const fs::path file = lastListPath(dir.path());
    const PartsList ours = {makeRow({"Ours"})};
    LastListStore store;
    ASSERT_TRUE(store.save(dir.path(), ours));
    FileResult<std::optional<DiskVersion>> none = store.otherWriterVersion(dir.path(), ours);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none.value());

    writeBytes(file, "Theirs@@False\r\n");
    FileResult<std::optional<DiskVersion>> other = store.otherWriterVersion(dir.path(), ours);
    ASSERT_TRUE(other);
    ASSERT_TRUE(other.value());
    EXPECT_EQ(other.value()->bytes, "Theirs@@False\r\n");
    FileResult<fs::path> kept = store.keepOther(dir.path(), *other.value(), "2027-01-05", true);
    ASSERT_TRUE(kept);
    EXPECT_EQ(readBytes(kept.value()), "Theirs@@False\r\n");
    // A save tried again finds nothing more to keep.
    FileResult<std::optional<DiskVersion>> again = store.otherWriterVersion(dir.path(), ours);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again.value());

    FileResult<std::vector<fs::path>> noted = takeKeptAtShutdown(dir.path());
    ASSERT_TRUE(noted);
    EXPECT_THAT(noted.value(), ElementsAre(kept.value()));
    EXPECT_THAT(takeKeptAtShutdown(dir.path()).value(), IsEmpty());
}

TEST(LastListStore, AVersionGivenUpIsNotInTheWayAgain) {
    TempFolder dir;
    const PartsList ours = {makeRow({"Ours"})};
    LastListStore store;
    ASSERT_TRUE(store.save(dir.path(), ours));
    writeBytes(lastListPath(dir.path()), "Theirs@@False\r\n");
    FileResult<std::optional<DiskVersion>> other = store.otherWriterVersion(dir.path(), ours);
    ASSERT_TRUE(other && other.value());
    store.giveUp(*other.value());
    EXPECT_FALSE(store.otherWriterVersion(dir.path(), ours).value());
}

TEST(LastListStore, AFailedSaveIsAValueAndLeavesTheFileAsItWas) {
    TempFolder dir;
    const fs::path notAFolder = dir / "program";
    writeBytes(notAFolder, "x");
    LastListStore store;
    FileResult<fs::path> saved = store.save(notAFolder, {makeRow({"A"})});
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.failure().error.number(), 0);
    EXPECT_EQ(readBytes(notAFolder), "x");
}

} // namespace
} // namespace polozkar
