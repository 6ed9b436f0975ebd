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
    // A folder takes its name as a file does.
    fs::create_directory(folder / "list.txt.2.bak");
    writeBytes(folder / "list.txt.3.bak", "");
    EXPECT_EQ(freeKeptCopyName(folder / "list.txt.bak"), folder / "list.txt.4.bak");
    writeBytes(folder / "list.txt.utf8.old", "1");
    EXPECT_EQ(freeKeptCopyName(folder / "list.txt.utf8.old"), folder / "list.txt.utf8.2.old");
}

} // namespace
} // namespace polozkar
