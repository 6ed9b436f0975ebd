#include "storage/kept_copy_name.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace polozkar {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::writeBytes;

// A link to nothing takes its name as a file does.
TEST(KeptCopyName, ALinkToNothingHoldsItsName) {
    TempFolder folder;
    writeBytes(folder / "list.txt.bak", "1");
    fs::create_symlink(folder / "nowhere", folder / "list.txt.2.bak");
    EXPECT_EQ(freeKeptCopyName(folder / "list.txt.bak"), folder / "list.txt.3.bak");
}

} // namespace
} // namespace polozkar
