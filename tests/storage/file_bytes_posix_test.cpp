// Files only a POSIX system makes: links, pipes, devices.
#include "core/error.h"
#include "storage/atomic_file.h"
#include "storage/file_bytes.h"
#include "storage/path_text.h"
#include "support/temp_folder.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace polozkar {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;
using test::ThrowsError;
using test::writeBytes;
using testing::HasSubstr;

TEST(FileBytes, ReadsALinkToAFile) {
    TempFolder folder;
    writeBytes(folder / "list.txt", "A@@True\r\n");
    fs::create_symlink(folder / "list.txt", folder / "link.txt");
    EXPECT_EQ(readFileBytes(folder / "link.txt"), "A@@True\r\n");
}

// A pipe would wait for a writer for ever and a device might never end: both are refused at
// once, as is writing over them.
TEST(FileBytes, APipeOrADeviceIsNoFile) {
    TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "list.txt").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero.txt");
    for (const char* name : {"list.txt", "zero.txt"}) {
        const fs::path file = folder / name;
        EXPECT_THAT(
            [&] { readFileBytes(file); },
            ThrowsError(errc::PathFileAccess,
                        HasSubstr(pathToUtf8(file) + " nelze precist: neni to obycejny soubor")))
            << name;
    }
    EXPECT_THAT(
        [&] { writeFileAtomically(folder / "list.txt", "x"); },
        ThrowsError(errc::PathFileAccess, HasSubstr("nelze zapsat: neni to obycejny soubor")));
    EXPECT_TRUE(fs::is_fifo(folder / "list.txt"));
}

} // namespace
} // namespace polozkar
