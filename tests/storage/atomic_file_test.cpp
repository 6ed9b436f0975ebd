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
#include <unistd.h>
#endif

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

#ifndef _WIN32
TEST(AtomicFile, FolderWithoutWriteRightKeepsItsFilesAlsoForRoot) {
    TempFolder folder;
    const fs::path existing = folder / "list.txt";
    test::writeBytes(existing, "kept");
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    for (const fs::path& target : {existing, folder / "Material.txt"})
        EXPECT_THAT([&] { writeFileAtomically(target, "new"); },
                    ThrowsError(errc::PermissionDenied,
                                AllOf(HasSubstr(pathToUtf8(target)), HasSubstr("odepren"))));
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(readBytes(existing), "kept");
    EXPECT_THAT(folder.entries(), ElementsAre("list.txt"));
}

// Acts as another user for one scope; only root may switch.
class OtherUser {
public:
    static constexpr uid_t kNobody = 65534;
    OtherUser() { m_switched = seteuid(kNobody) == 0; }
    ~OtherUser() {
        if (m_switched)
            (void)seteuid(0);
    }
    bool switched() const { return m_switched; }

private:
    bool m_switched = false;
};

// Renaming over a file in a folder everyone may write succeeds whoever owns the file; the
// user who may not write the file itself must still be refused.
TEST(AtomicFile, FileOfAnotherUserThatTheUserMayNotWriteIsLeftAlone) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms::all);
    fs::path target = folder / "Material.txt";
    test::writeBytes(target, "Steel\r\n");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    {
        OtherUser nobody;
        ASSERT_TRUE(nobody.switched());
        EXPECT_THAT([&] { writeFileAtomically(target, "S235\r\n"); },
                    ThrowsError(errc::PathFileAccess, HasSubstr(pathToUtf8(target))));
        // A new file in the same folder is still written.
        writeFileAtomically(folder / "Velikost.txt", "M6\r\n");
    }
    EXPECT_EQ(readBytes(target), "Steel\r\n");
    EXPECT_EQ(readBytes(folder / "Velikost.txt"), "M6\r\n");
    EXPECT_THAT(folder.entries(), testing::UnorderedElementsAre("Material.txt", "Velikost.txt"));
}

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
