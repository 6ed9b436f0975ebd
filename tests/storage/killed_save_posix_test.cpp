// A save killed outright (SIGKILL, no chance to clean up) at many moments: the file is the old
// one or the new one, whole, and what a killed save leaves behind is never read as a table.
#include "core/error.h"
#include "storage/program_files.h"
#include "storage/table_file.h"
#include "support/temp_folder.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace polozkar {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;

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
bool saveInKilledChild(const fs::path& file, const PartsList& rows,
                       std::optional<std::chrono::microseconds> delay) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            writeRowsFile(file, rows);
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

} // namespace
} // namespace polozkar
