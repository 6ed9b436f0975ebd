#include "core/error.h"
#include "storage/atomic_file.h"
#include "storage/path_text.h"
#include "support/temp_folder.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;
using test::ThrowsError;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(AtomicFile, CreatesAndReplacesWithoutLeavingTemporaryFiles) {
    TempFolder folder;
    fs::path target = folder / "list.txt";
    writeFileAtomically(target, "first, the longer content\r\n");
    EXPECT_EQ(readBytes(target), "first, the longer content\r\n");
    writeFileAtomically(target, "second\r\n");
    EXPECT_EQ(readBytes(target), "second\r\n");
    writeFileAtomically(target, "");
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(fs::file_size(target), 0u);
    EXPECT_THAT(folder.entries(), ElementsAre("list.txt"));
}

TEST(AtomicFile, WritesUnderANameWithCzechLetters) {
    TempFolder folder;
    fs::path target = folder.path() / utf8ToPath("Sestava č.1 – příruba.tab");
    writeFileAtomically(target, "x");
    EXPECT_EQ(readBytes(target), "x");
}

// The temporary's name must fit where the target's name just does (255 bytes here).
TEST(AtomicFile, WritesUnderTheLongestNamesTheSystemAllows) {
    TempFolder folder;
    std::string czech;
    for (int i = 0; i < 127; ++i)
        czech += "ř";
    for (const std::string& name :
         {std::string(250, 'a') + ".tab", std::string(255, 'b'), czech, std::string(237, 'c')}) {
        SCOPED_TRACE(name.size());
        const fs::path target = folder.path() / utf8ToPath(name);
        writeFileAtomically(target, "old");
        writeFileAtomically(target, "new");
        EXPECT_EQ(readBytes(target), "new");
        EXPECT_THAT(folder.entries(), ElementsAre(target.filename().string()));
        fs::remove(target);
    }
}

// A target whose owner has no write right is read-only, as Windows' read-only attribute
// makes it; the rights of the group and of others do not lift that, also not for root.
TEST(AtomicFile, WriteProtectedTargetIsRefusedAndLeftAlone) {
    using fs::perms;
    const perms readOnly[] = {
        perms::owner_read | perms::group_read | perms::others_read,
        perms::owner_read,
        perms::owner_read | perms::group_read | perms::group_write | perms::others_write,
        perms::none,
    };
    for (perms rights : readOnly) {
        TempFolder folder;
        fs::path target = folder / "list.txt";
        test::writeBytes(target, "old\r\n");
        fs::permissions(target, rights);
        SCOPED_TRACE(static_cast<int>(rights));
        EXPECT_THAT([&] { writeFileAtomically(target, "new\r\n"); },
                    ThrowsError(errc::PathFileAccess, AllOf(HasSubstr(pathToUtf8(target)),
                                                            HasSubstr("chranen proti zapisu"))));
        fs::permissions(target, perms::owner_all);
        EXPECT_EQ(readBytes(target), "old\r\n");
        EXPECT_THAT(folder.entries(), ElementsAre("list.txt"));
    }
}

TEST(AtomicFile, TargetThatIsAFolderIsRefusedAndLeftAlone) {
    TempFolder folder;
    fs::path target = folder / "Tabulky";
    fs::create_directory(target);
    test::writeBytes(target / "a.tab", "kept");
    EXPECT_THAT([&] { writeFileAtomically(target, "new"); },
                ThrowsError(errc::PathFileAccess, HasSubstr(pathToUtf8(target))));
    EXPECT_EQ(readBytes(target / "a.tab"), "kept");
    EXPECT_THAT(folder.entries(), ElementsAre("Tabulky"));
}

TEST(AtomicFile, MissingFolderGivesPathNotFound) {
    TempFolder folder;
    fs::path target = folder / "Tabulky" / "a.tab";
    EXPECT_THAT([&] { writeFileAtomically(target, "new"); },
                ThrowsError(errc::PathNotFound, HasSubstr(pathToUtf8(target))));
    EXPECT_TRUE(folder.entries().empty());
}

} // namespace
} // namespace polozkar
