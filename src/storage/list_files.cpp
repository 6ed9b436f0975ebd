#include "storage/list_files.h"

#include "storage/atomic_file.h"
#include "storage/file_bytes.h"
#include "storage/full_text_copy.h"
#include "storage/kept_copy_name.h"
#include "storage/kept_version.h"
#include "storage/path_text.h"
#include "storage/program_files.h"
#include "storage/table_file.h"

namespace polozkar {

namespace {

// With fullText the rows come from the full-text copy beside the file where it belongs to
// the file. With read, what the file held is noted there.
RowsLoaded loadRows(const std::filesystem::path& file, bool fullText,
                    std::optional<FileStamp>* read) {
    RowsLoaded loaded;
    std::string bytes;
    loaded.failure = failureOf([&] { bytes = readFileBytes(file); });
    if (loaded.failure) {
        if (read && loaded.failure->error.number() == errc::FileNotFound &&
            !loaded.failure->systemText)
            *read = FileStamp{};
        loaded.rows = PartsList{};
        return loaded;
    }
    if (read)
        *read = stampOfBytes(bytes);
    PartsList rows;
    FullTextFound found;
    if (fullText) {
        loaded.failure =
            failureOf([&] { found = contentFromFullText<FullTextRows>(file, bytes, rows); });
        if (loaded.failure)
            return loaded;
    }
    if (found.copy == FullTextCopy::Used) {
        loaded.notices.push_back({FileNotice::Kind::FullTextUsed, file, fullTextCopyPath(file),
                                  FullTextRows::losses(rows), FullTextRows::copyText(rows),
                                  std::nullopt});
        loaded.rows = std::move(rows);
        return loaded;
    }
    if (found.copy == FullTextCopy::Stale)
        loaded.notices.push_back(
            {FileNotice::Kind::StaleCopy, file, found.keptAt, {}, {}, std::nullopt});
    bool rowsFile = true;
    loaded.failure = failureOf([&] {
        try {
            appendRowsFromBytes(bytes, rows, pathToUtf8(file));
        } catch (const NotARowsFile&) {
            rowsFile = false;
            throw;
        }
    });
    if (rowsFile)
        loaded.rows = std::move(rows);
    return loaded;
}

} // namespace

RowsLoaded loadTableFile(const std::filesystem::path& file) {
    return loadRows(file, false, nullptr);
}

RowsLoaded LastListStore::load(const std::filesystem::path& programDir) {
    m_partlyRead = true; // until the load has read the file to its end
    RowsLoaded loaded = loadRows(lastListPath(programDir), true, &m_stamp);
    if (!loaded.failure)
        m_partlyRead = false;
    return loaded;
}

FileResult<std::optional<DiskVersion>>
LastListStore::otherWriterVersion(const std::filesystem::path& programDir,
                                  const PartsList& rows) const {
    return resultOf([&]() -> std::optional<DiskVersion> {
        DiskVersion disk = readDiskVersion(lastListPath(programDir));
        const FileStamp ours = stampOfBytes(FullTextRows::fileBytes(rows));
        if (!changedByOtherWriter(m_stamp, disk.stamp, ours))
            return std::nullopt;
        return disk;
    });
}

void LastListStore::giveUp(const DiskVersion& other) {
    m_stamp = other.stamp;
}

FileResult<std::filesystem::path> LastListStore::keepOther(const std::filesystem::path& programDir,
                                                           const DiskVersion& other,
                                                           std::string_view when, bool noted) {
    return resultOf([&] {
        const std::filesystem::path file = lastListPath(programDir);
        std::filesystem::path kept = keepOtherVersion(file, other.bytes, when);
        m_stamp = other.stamp;
        if (noted) {
            // The note only tells; the kept version is safe without it.
            try {
                noteKeptVersion(file, kept);
            } catch (const Error&) {
            }
        }
        return kept;
    });
}

FileResult<std::filesystem::path> LastListStore::save(const std::filesystem::path& programDir,
                                                      const PartsList& rows) {
    return resultOf([&] {
        const std::filesystem::path file = lastListPath(programDir);
        std::error_code ec;
        if (m_partlyRead && std::filesystem::exists(file, ec))
            writeFileAtomically(freeKeptCopyName(lastListBackupPath(programDir)),
                                readFileBytes(file));
        saveKeepingFullText<FullTextRows>(file, rows);
        m_partlyRead = false;
        m_stamp = readDiskVersion(file).stamp;
        return file;
    });
}

FileResult<std::vector<std::filesystem::path>>
takeKeptAtShutdown(const std::filesystem::path& programDir) {
    return resultOf([&] { return takeKeptVersionNote(lastListPath(programDir)); });
}

} // namespace polozkar
