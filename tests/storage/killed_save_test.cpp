// A save killed outright (SIGKILL, no chance to clean up) at many moments: the file is the old
// one or the new one, whole, and what a killed save leaves behind is never read as a table.
#include "core/error.h"
#include "storage/full_text_copy.h"
#include "storage/program_files.h"
#include "storage/table_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#endif

namespace polozkar {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;

#ifndef _WIN32

PartsList manyRows(std::size_t count, const std::string& tag) {
    PartsList rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        rows[i].cells = {tag + " díl " + std::to_string(i),
                         formatPosition(static_cast<long long>(i)),
                         "2",
                         "",
                         "Ocel 11 373",
                         "M8x20",
                         "poznámka"};
        rows[i].checked = i % 5 == 0;
    }
    return rows;
}

// Saves in a child process and kills it after the delay (none: lets it finish). Returns
// whether the child was killed before it ended by itself.
template <class Save>
bool runInKilledChild(const Save& save, std::optional<std::chrono::microseconds> delay) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            save();
        } catch (...) {
            _exit(3);
        }
        _exit(0);
    }
    if (delay) {
        const auto us = delay->count();
        timespec pause{static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000};
        nanosleep(&pause, nullptr);
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!delay || !WIFSIGNALED(status)) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save failed";
    }
    return WIFSIGNALED(status);
}

bool saveInKilledChild(const fs::path& file, const PartsList& rows,
                       std::optional<std::chrono::microseconds> delay) {
    return runInKilledChild([&] { writeRowsFile(file, rows); }, delay);
}

void killSavesOf(const fs::path& file) {
    fs::create_directories(file.parent_path());
    const PartsList oldRows = manyRows(5000, "starý");
    const PartsList newRows = manyRows(8000, "nový");
    writeRowsFile(file, oldRows);
    const std::string oldBytes = readBytes(file);
    const std::string newBytes = rowsFileBytes(newRows);

    // How long a whole save takes here, to spread the kills over it.
    const auto start = std::chrono::steady_clock::now();
    saveInKilledChild(file, newRows, std::nullopt);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    EXPECT_EQ(readBytes(file), newBytes);

    // The kills spread over twice the measured time: a loaded machine (the sanitizer suite runs
    // many tests at once) makes a later save slower than the measured one.
    constexpr int kPoints = 30;
    int oldSeen = 0;
    int newSeen = 0;
    for (int point = 0; point <= kPoints; ++point) {
        writeRowsFile(file, oldRows);
        const bool killed = saveInKilledChild(file, newRows, whole * 2 * point / kPoints);
        const std::string bytes = readBytes(file);
        EXPECT_TRUE(bytes == oldBytes || bytes == newBytes)
            << "a mix of " << bytes.size() << " bytes after a kill at " << point << "/" << kPoints;
        (bytes == oldBytes ? oldSeen : newSeen) += 1;
        EXPECT_TRUE(killed || bytes == newBytes);
    }
    // Both outcomes, or the kills did not fall inside the save.
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);

    // What the killed saves left is named so that no table-file or list lookup takes it.
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (entry.path() == file || entry.is_directory())
            continue;
        EXPECT_EQ(name.front(), '.') << name;
        EXPECT_EQ(entry.path().extension(), ".tmp") << name;
        EXPECT_NE(entry.path().extension(), ".tab") << name;
        EXPECT_NE(name, "list.txt");
    }
    // The next save and load work as usual beside those leftovers.
    writeRowsFile(file, newRows);
    PartsList loaded;
    readRowsFile(file, loaded);
    EXPECT_EQ(loaded, newRows);
}

TEST(KilledSave, LeavesTheOldOrTheNewFileWholeAndNoTableBeside) {
    TempFolder folder;
    for (const fs::path& file : {folder / "Tabulky" / "Sestava.tab", lastListPath(folder.path())}) {
        SCOPED_TRACE(file.string());
        killSavesOf(file);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

// The list as the start-up reads it: from the full-text copy where one belongs to the file.
PartsList loadedList(const fs::path& file) {
    const std::string bytes = readBytes(file);
    PartsList rows;
    if (contentFromFullText<FullTextRows>(file, bytes, rows).copy != FullTextCopy::Used)
        appendRowsFromBytes(bytes, rows, "list.txt");
    return rows;
}

// The automatic save of a list the file cannot hold whole, killed at random moments over the
// whole save: the load gives the old list or the new one, whole, every "ø" in it. The new
// list holds such characters in every other round and none in the others. Four folders take
// turns at once to keep the run short.
TEST(KilledSave, TheListReadsBackOldOrNewWithEveryCharacterAfterAKilledAutomaticSave) {
    const char* killsText = std::getenv("POLOZKAR_KILLED_SAVE_KILLS");
#ifdef __SANITIZE_ADDRESS__
    // Several times slower there, the four saves at once slower still; the sanitizers look
    // for other faults than the kills do.
    constexpr int kDefaultKills = 40;
    constexpr int kSpreadInHalves = 6;
#else
    constexpr int kDefaultKills = 300;
    constexpr int kSpreadInHalves = 3;
#endif
    const int wantedKills = killsText ? std::atoi(killsText) : kDefaultKills;
    constexpr int kLanes = 4;
    TempFolder folder;
    const PartsList oldRows = manyRows(100000, "starý ø");
    const PartsList newRows[] = {manyRows(100000, "nový ø"), manyRows(100000, "nový")};
    const fs::path first = lastListPath(folder.path());
    saveKeepingFullText<FullTextRows>(first, oldRows);
    const std::string oldFile = readBytes(first);
    const std::string oldCopy = readBytes(fullTextCopyPath(first));
    auto restoreOld = [&](const fs::path& file) {
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        test::writeBytes(file, oldFile);
        test::writeBytes(fullTextCopyPath(file), oldCopy);
    };

    const fs::path measured = lastListPath(folder / "measured");
    restoreOld(measured);
    const auto start = std::chrono::steady_clock::now();
    runInKilledChild([&] { saveKeepingFullText<FullTextRows>(measured, newRows[0]); },
                     std::nullopt);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    ASSERT_EQ(loadedList(measured), newRows[0]);

    // The saves run side by side and take longer than the one measured alone: the kills spread
    // over more than the measured time.
    std::atomic<int> kills = 0;
    std::atomic<int> losses = 0;
    std::atomic<int> oldSeen = 0;
    std::atomic<int> newSeen = 0;
    auto lane = [&](int number) {
        const fs::path file = lastListPath(folder / ("lane" + std::to_string(number)));
        std::mt19937 random(28 + number);
        std::uniform_int_distribution<long long> delays(0, whole.count() * kSpreadInHalves / 2);
        for (int round = 0; kills < wantedKills && round < 4 * wantedKills; ++round) {
            const PartsList& rows = newRows[round % 2];
            restoreOld(file);
            if (runInKilledChild([&] { saveKeepingFullText<FullTextRows>(file, rows); },
                                 std::chrono::microseconds(delays(random))))
                ++kills;
            const PartsList loaded = loadedList(file);
            if (loaded == oldRows)
                ++oldSeen;
            else if (loaded == rows)
                ++newSeen;
            else
                ++losses;
        }
    };
    std::vector<std::thread> lanes;
    for (int number = 0; number < kLanes; ++number)
        lanes.emplace_back(lane, number);
    for (std::thread& running : lanes)
        running.join();
    std::printf("%d kills over a save of %lld us: %d losses, %d old lists, %d new lists\n",
                kills.load(), static_cast<long long>(whole.count()), losses.load(), oldSeen.load(),
                newSeen.load());
    EXPECT_EQ(losses, 0);
    EXPECT_GE(kills, wantedKills);
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
}

#endif

} // namespace
} // namespace polozkar
