#pragma once

#include "core/parts_row.h"
#include "storage/file_notice.h"
#include "storage/file_result.h"
#include "storage/file_stamp.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace polozkar {

// The parts list in files: table files and the last list beside the program (list.txt).

// What a load gives the grid. Without rows the grid stays as it was (bytes that are no table
// file); a file that cannot be read gives none, a failing line the rows read before it.
struct RowsLoaded {
    std::optional<PartsList> rows;
    FileNotices notices; // also with a failure
    std::optional<FileFailure> failure;
};

RowsLoaded loadTableFile(const std::filesystem::path& file);

// list.txt in the program folder, with what the program knows of it between its loads and
// saves: its full-text copy, whether it holds rows the grid lacks and the version last read
// or written (to see another writer's).
class LastListStore {
public:
    RowsLoaded load(const std::filesystem::path& programDir);

    // The version another writer put into list.txt since the last load or save, if any.
    FileResult<std::optional<DiskVersion>>
    otherWriterVersion(const std::filesystem::path& programDir, const PartsList& rows) const;
    // The user gave that version up: a save tried again does not ask again.
    void giveUp(const DiskVersion& other);
    // Keeps that version beside list.txt under a dated name (when: its time) and returns the
    // name; noted, the next start tells it. A save tried again keeps it only once.
    FileResult<std::filesystem::path> keepOther(const std::filesystem::path& programDir,
                                                const DiskVersion& other, std::string_view when,
                                                bool noted);

    // Writes the rows, with what list.txt cannot hold in the copy beside it; a file that may
    // hold rows the grid lacks is kept as "list.txt.bak" first, without which it stays.
    // Returns list.txt's name.
    FileResult<std::filesystem::path> save(const std::filesystem::path& programDir,
                                           const PartsList& rows);

private:
    bool m_partlyRead = false;        // list.txt may hold rows the grid lacks
    std::optional<FileStamp> m_stamp; // list.txt as last read or written
};

// At start-up: the versions of another writer that the last shutdown kept beside list.txt
// (the note about them removed).
FileResult<std::vector<std::filesystem::path>>
takeKeptAtShutdown(const std::filesystem::path& programDir);

} // namespace polozkar
