// The atomic write against what Windows itself does to files: the read-only attribute, a
// target another program holds open, and wide names in folders with Czech letters.
#include "core/error.h"
#include "storage/atomic_file.h"
#include "storage/path_text.h"
#include "support/temp_folder.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

namespace polozkar {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;
using test::ThrowsError;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(AtomicFileWin32, ReadOnlyAttributeIsRefusedWithoutATemporaryFile) {
    TempFolder folder;
    fs::path target = folder / "list.txt";
    test::writeBytes(target, "old\r\n");
    ASSERT_TRUE(SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_THAT([&] { writeFileAtomically(target, "new\r\n"); },
                ThrowsError(errc::PathFileAccess, HasSubstr("chranen proti zapisu")));
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(readBytes(target), "old\r\n");
    EXPECT_THAT(folder.entries(), ElementsAre("list.txt"));
}

TEST(AtomicFileWin32, TargetHeldOpenFailsAndKeepsTheOldFile) {
    TempFolder folder;
    fs::path target = folder / "Product1.tab";
    test::writeBytes(target, "old\r\n");
    // As an editor holds a file: reading, without letting others replace or delete it.
    HANDLE held = CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_THAT([&] { writeFileAtomically(target, "new\r\n"); },
                ThrowsError(errc::PermissionDenied, HasSubstr(pathToUtf8(target))));
    CloseHandle(held);
    EXPECT_EQ(readBytes(target), "old\r\n");
    EXPECT_THAT(folder.entries(), ElementsAre("Product1.tab"));
    // Once it is let go, the write goes through.
    writeFileAtomically(target, "new\r\n");
    EXPECT_EQ(readBytes(target), "new\r\n");
}

TEST(AtomicFileWin32, WideNamesInACzechFolder) {
    TempFolder folder;
    fs::path dir = folder.path() / utf8ToPath("Výkresy č.2");
    fs::create_directories(dir);
    fs::path target = dir / utf8ToPath("Přehled dílů – šrouby.tab");
    writeFileAtomically(target, "1\r\n");
    writeFileAtomically(target, "2\r\n");
    EXPECT_EQ(readBytes(target), "2\r\n");
    ASSERT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_EQ(pathToUtf8(fs::directory_iterator(dir)->path().filename()),
              "Přehled dílů – šrouby.tab");
}

} // namespace
} // namespace polozkar
