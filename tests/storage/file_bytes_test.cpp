#include "core/error.h"
#include "storage/atomic_file.h"
#include "storage/file_bytes.h"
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
using test::writeBytes;
using testing::HasSubstr;

TEST(FileBytes, ReadsAFile) {
    TempFolder folder;
    writeBytes(folder / "list.txt", "A@@True\r\n");
    EXPECT_EQ(readFileBytes(folder / "list.txt"), "A@@True\r\n");
}

TEST(FileBytes, TheWriteProtectionRuleIsOneForEveryFile) {
    TempFolder folder;
    const fs::path file = folder / "settings.ini";
    EXPECT_NO_THROW(refuseWriteProtected(file)); // missing: nothing to protect
    writeBytes(file, "; kept\r\n");
    EXPECT_NO_THROW(refuseWriteProtected(file));
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_THAT([&] { refuseWriteProtected(file); },
                ThrowsError(errc::PathFileAccess, HasSubstr("je chranen proti zapisu")));
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
}

} // namespace
} // namespace polozkar
