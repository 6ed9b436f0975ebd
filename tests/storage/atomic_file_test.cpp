#include "core/error.h"
#include "storage/atomic_file.h"
#include "storage/path_text.h"
#include "support/temp_folder.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace polozkar {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;
using test::ThrowsError;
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

#ifndef _WIN32
TEST(AtomicFile, KeepsTheAccessRightsOfTheOldFile) {
    TempFolder folder;
    fs::path target = folder / "Material.txt";
    writeFileAtomically(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    writeFileAtomically(target, "new");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}
#endif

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

#ifndef _WIN32
// Limits the size of files this process may write, as a full disk would, for one scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST(AtomicFile, WriteFailingHalfWayKeepsTheOldFile) {
    TempFolder folder;
    fs::path target = folder / "list.txt";
    writeFileAtomically(target, "old content\r\n");
    std::string big(256 * 1024, 'x');
    auto writeAtTheLimit = [&] {
        FileSizeLimit limit(4096);
        writeFileAtomically(target, big);
    };
    EXPECT_THAT(writeAtTheLimit, ThrowsError(errc::DiskFull, HasSubstr(pathToUtf8(target))));
    EXPECT_EQ(readBytes(target), "old content\r\n");
    EXPECT_THAT(folder.entries(), ElementsAre("list.txt"));
}
#endif

} // namespace
} // namespace polozkar
