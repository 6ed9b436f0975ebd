#include "storage/kept_copy_name.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace polozkar {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::writeBytes;

TEST(KeptCopyName, TakesTheFirstNameNothingHas) {
    TempFolder folder;
    EXPECT_EQ(freeKeptCopyName(folder / "list.txt.bak"), folder / "list.txt.bak");
    writeBytes(folder / "list.txt.bak", "1");
    EXPECT_EQ(freeKeptCopyName(folder / "list.txt.bak"), folder / "list.txt.2.bak");
    // A folder, or a link to nothing, takes its name as a file does.
    fs::create_directory(folder / "list.txt.2.bak");
#ifndef _WIN32
    fs::create_symlink(folder / "nowhere", folder / "list.txt.3.bak");
#else
    writeBytes(folder / "list.txt.3.bak", "");
#endif
    EXPECT_EQ(freeKeptCopyName(folder / "list.txt.bak"), folder / "list.txt.4.bak");
    writeBytes(folder / "list.txt.utf8.old", "1");
    EXPECT_EQ(freeKeptCopyName(folder / "list.txt.utf8.old"), folder / "list.txt.utf8.2.old");
}

} // namespace
} // namespace polozkar
