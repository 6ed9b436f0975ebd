/*
 * Pins down which file names count as temporaries of the program's own atomic writes, and that the
 * cleanup deletes just those once they are over a day old. One test runs a table of names through
 * the name check; the other fills a real folder, sets its write times and hands the cleanup a
 * fixed "now", so ages need no waiting.
 */
#include "storage/temporary_files.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::writeBytes;
using testing::UnorderedElementsAre;

TEST(TemporaryFiles, OnlyTheAtomicWritesNamesAreOwn) {
    struct Case {
        const char* name;
        bool own;
    };
    // A name passes with a leading dot, a non-empty file name, a dot, twelve lower-case hex digits
    // and ".tmp". "..0123456789ab.tmp" fails on its empty name, ".list.txt.0123456789a.tmp" on
    // having eleven digits.
    const Case cases[] = {
        {".list.txt.0123456789ab.tmp", true},   {".Material.txt.ffffffffffff.tmp", true},
        {".a.000000000000.tmp", true},          {"list.txt.0123456789ab.tmp", false},
        {"..0123456789ab.tmp", false},          {".list.txt.0123456789AB.tmp", false},
        {".list.txt.0123456789a.tmp", false},   {".list.txt_0123456789ab.tmp", false},
        {".list.txt.0123456789ab.temp", false}, {".foo.tmp", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isOwnTemporaryName(c.name), c.own) << c.name;
}

TEST(TemporaryFiles, RemovesOwnTemporariesOlderThanADayAndNothingElse) {
    TempFolder folder;
    const auto now = fs::file_time_type::clock::now();
    const auto old = now - std::chrono::hours(25);
    const char* names[] = {".list.txt.0123456789ab.tmp", ".Material.txt.00000000000f.tmp",
                           ".fresh.txt.0123456789ab.tmp", ".foo.tmp", "list.txt"};
    for (const char* name : names)
        writeBytes(folder / name, "x");
    // ".fresh.txt.0123456789ab.tmp" keeps its new write time, so only its age spares it;
    // ".foo.tmp" and "list.txt" are old and spared only by name.
    for (const char* name : {".list.txt.0123456789ab.tmp", ".foo.tmp", "list.txt"})
        fs::last_write_time(folder / name, old);
    fs::last_write_time(folder / ".Material.txt.00000000000f.tmp", old);
    // A folder of such a name is no temporary (dated old where the runtime can date folders:
    // mingw's cannot).
    fs::create_directory(folder / ".x.aaaaaaaaaaaa.tmp");
    std::error_code ignored;
    fs::last_write_time(folder / ".x.aaaaaaaaaaaa.tmp", old, ignored);

    EXPECT_THAT(removeStaleTemporaries(folder.path(), now),
                UnorderedElementsAre(folder / ".list.txt.0123456789ab.tmp",
                                     folder / ".Material.txt.00000000000f.tmp"));
    EXPECT_THAT(folder.entries(), UnorderedElementsAre(".fresh.txt.0123456789ab.tmp", ".foo.tmp",
                                                       "list.txt", ".x.aaaaaaaaaaaa.tmp"));
    // A folder that does not exist gives an empty result, not an exception.
    EXPECT_TRUE(removeStaleTemporaries(folder / "missing", now).empty());
}

} // namespace
} // namespace polozkar
