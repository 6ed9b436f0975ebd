#include "ui/table_files.h"

#include "storage/atomic_file.h"
#include "storage/file_bytes.h"
#include "storage/full_text_copy.h"
#include "storage/kept_copy_name.h"
#include "storage/kept_version.h"
#include "storage/path_text.h"
#include "storage/program_files.h"
#include "storage/table_file.h"
#include "ui/dialogs.h"
#include "ui/file_errors.h"
#include "ui/file_messages.h"
#include "ui/parts_list_model.h"
#include "ui/qt_paths.h"
#include "ui/tree_model.h"
#include "ui/user_notices.h"

#include <QFileInfo>

namespace polozkar::ui {

namespace {

// The grid is emptied first (it stays empty when the file cannot be read); on a failing line
// the rows read so far stay in it. Bytes that are no table file leave the grid as it was.
// With fullText the rows come from the full-text copy beside the file where it belongs to
// the file; it tells what was found there, also when the load fails afterwards. With read,
// what the file held is noted there.
void loadGrid(PartsListModel& grid, const std::filesystem::path& file,
              FullTextFound* fullText = nullptr, std::optional<FileStamp>* read = nullptr) {
    std::string bytes;
    try {
        bytes = readFileBytes(file);
    } catch (const Error& e) {
        if (read && e.number() == errc::FileNotFound)
            *read = FileStamp{};
        grid.replaceRows({});
        throw;
    } catch (...) {
        grid.replaceRows({});
        throw;
    }
    if (read)
        *read = stampOfBytes(bytes);
    PartsList rows;
    if (fullText && (*fullText = contentFromFullText<FullTextRows>(file, bytes, rows)).copy ==
                        FullTextCopy::Used) {
        grid.replaceRows(std::move(rows));
        return;
    }
    try {
        appendRowsFromBytes(bytes, rows, pathToUtf8(file));
    } catch (const NotARowsFile&) {
        throw;
    } catch (...) {
        grid.replaceRows(std::move(rows));
        throw;
    }
    grid.replaceRows(std::move(rows));
}

} // namespace

TableFiles::TableFiles(const TabContext& context, const TreeModel& tree)
    : m_context(context), m_tree(tree) {}

bool TableFiles::quickSave(OtherWriter whenChanged) {
    PartsListModel& grid = m_context.partsList;
    if (grid.rowCount() == 0)
        return true;
    bool elsewhere = false;
    bool written = false;
    const bool ok = reportFileErrors(m_context.status, kSaveError, [&] {
        std::filesystem::path dir = toPath(m_context.programDir);
        std::filesystem::path file = lastListPath(dir);
        if (!settleOtherWriter(file, whenChanged, elsewhere))
            return;
        // The rows the grid lacks survive in the backup; without it the list is not replaced.
        std::error_code ec;
        if (m_lastListPartlyRead && std::filesystem::exists(file, ec))
            writeFileAtomically(freeKeptCopyName(lastListBackupPath(dir)), readFileBytes(file));
        // No one is asked here: what list.txt cannot hold is kept beside it, and the next
        // load takes it from there.
        saveKeepingFullText<FullTextRows>(file, grid.rows());
        m_lastListPartlyRead = false;
        m_lastList = readDiskVersion(file).stamp;
        m_context.status.stat(QStringLiteral("Ulozeni listu ok ") + fromPath(file));
        written = true;
    });
    if (elsewhere)
        return saveTable();
    return ok && written;
}

bool TableFiles::settleOtherWriter(const std::filesystem::path& file, OtherWriter whenChanged,
                                   bool& elsewhere) {
    const DiskVersion disk = readDiskVersion(file);
    const FileStamp ours = stampOfBytes(FullTextRows::fileBytes(m_context.partsList.rows()));
    if (!changedByOtherWriter(m_lastList, disk.stamp, ours))
        return true;
    OtherWriterChoice choice = OtherWriterChoice::KeepBoth;
    if (whenChanged == OtherWriter::Ask)
        choice = askAboutOtherWriter(m_context.dialogs, &m_context.window, fromPath(file));
    switch (choice) {
    case OtherWriterChoice::Overwrite:
        // The user gave that version up: a save tried again does not ask again.
        m_lastList = disk.stamp;
        return true;
    case OtherWriterChoice::KeepBoth:
        break;
    case OtherWriterChoice::Elsewhere:
        elsewhere = true;
        return false;
    case OtherWriterChoice::Cancel:
        m_context.status.stat(QStringLiteral("Ulozeni preruseno"));
        return false;
    }
    const std::filesystem::path kept = keepOtherVersion(file, disk.bytes, otherVersionTime(file));
    // Kept: a save tried again (shutdown's retry) keeps it only once.
    m_lastList = disk.stamp;
    if (whenChanged == OtherWriter::Ask) {
        m_context.dialogs.inform(&m_context.window,
                                 otherVersionKeptMessage(fromPath(file), fromPath(kept)));
    } else {
        // The note only tells; the kept version is safe without it.
        try {
            noteKeptVersion(file, kept);
        } catch (const Error&) {
        }
    }
    return true;
}

void TableFiles::tellKeptAtShutdown() {
    reportFileErrors(m_context.status, kLoadError, [&] {
        const std::filesystem::path file = lastListPath(toPath(m_context.programDir));
        const std::vector<std::filesystem::path> kept = takeKeptVersionNote(file);
        if (kept.empty())
            return;
        QStringList names;
        for (const std::filesystem::path& k : kept)
            names << fromPath(k);
        m_context.dialogs.inform(&m_context.window, keptAtShutdownMessage(fromPath(file), names));
    });
}

void TableFiles::quickLoad() {
    m_lastListPartlyRead = true; // until the load has read the file to its end
    reportFileErrors(m_context.status, kLoadError, [&] {
        const std::filesystem::path file = lastListPath(toPath(m_context.programDir));
        FullTextFound found;
        try {
            loadGrid(m_context.partsList, file, &found, &m_lastList);
        } catch (...) {
            tellAboutFullText(file, found);
            throw;
        }
        m_lastListPartlyRead = false;
        m_context.status.stat(QStringLiteral("Nacteni listu ok ") +
                              QString::number(m_context.partsList.rowCount()));
        tellAboutFullText(file, found);
    });
}

void TableFiles::tellAboutFullText(const std::filesystem::path& file, const FullTextFound& found) {
    const PartsList& rows = m_context.partsList.rows();
    if (found.copy == FullTextCopy::Used)
        m_context.notices.tellAboutKeptText(fromPath(file),
                                            fullTextUsedMessage(fromPath(file),
                                                                fromPath(fullTextCopyPath(file)),
                                                                FullTextRows::losses(rows)),
                                            FullTextRows::copyText(rows));
    else if (found.copy == FullTextCopy::Stale)
        m_context.notices.tell(staleCopyMessage(fromPath(file), fromPath(found.keptAt)));
}

bool TableFiles::saveTable() {
    PartsListModel& grid = m_context.partsList;
    if (grid.rowCount() == 0)
        return true;
    std::optional<std::string_view> root;
    if (!m_tree.tree().empty())
        root = m_tree.tree().node(0).name;
    const QString proposal = QString::fromStdString(m_dialog.proposeForSave(root));
    bool written = false;
    reportFileErrors(m_context.status, kSaveError, [&] {
        FileDialogRequest request;
        request.save = true;
        request.title = QString::fromUtf8("Uložení tabulky");
        request.initialFolder = fromPath(madeTablesFolder(toPath(m_context.programDir)));
        request.fileName = proposal;
        request.filter = QStringLiteral("tab (*.tab)");
        std::optional<QString> chosen = m_context.dialogs.chooseFile(&m_context.window, request);
        if (!chosen)
            throw fileChoiceCancelled();
        if (chosen->isEmpty())
            return;
        m_dialog.chosen(chosen->toStdString());
        if (QFileInfo::exists(*chosen) &&
            !m_context.dialogs.askYesNo(&m_context.window,
                                        QString::fromUtf8("Přepsat Existujcí Soubor"))) {
            m_context.status.stat(QStringLiteral("Ulozeni preruseno"));
            return;
        }
        const TextLosses losses = FullTextRows::losses(grid.rows());
        if (losses.any() &&
            !m_context.dialogs.askYesNo(&m_context.window,
                                        lossesQuestion(fromPath(toPath(*chosen)), losses))) {
            m_context.status.stat(QStringLiteral("Ulozeni preruseno"));
            return;
        }
        writeRowsFile(toPath(*chosen), grid.rows());
        written = true;
        m_context.status.stat(QStringLiteral("Ulozeni ok ") + fromPath(toPath(*chosen)));
    });
    return written;
}

void TableFiles::openTable() {
    m_dialog.beginOpen();
    reportFileErrors(m_context.status, kLoadError, [&] {
        FileDialogRequest request;
        request.save = false;
        request.title = QStringLiteral("Nacteni tabulky");
        request.initialFolder = fromPath(madeTablesFolder(toPath(m_context.programDir)));
        request.filter = QStringLiteral("tab (*.tab)");
        std::optional<QString> chosen = m_context.dialogs.chooseFile(&m_context.window, request);
        if (!chosen) {
            if (m_dialog.cancelIsError())
                throw fileChoiceCancelled();
            return;
        }
        if (chosen->isEmpty())
            return;
        loadChosenTable(*chosen);
    });
}

void TableFiles::openTable(const QString& file) {
    m_dialog.beginOpen();
    reportFileErrors(m_context.status, kLoadError, [&] { loadChosenTable(file); });
    // The start-up leaves the row count empty; the grid holds other rows now, also after a
    // failed read.
    m_context.status.showRowCount(static_cast<std::size_t>(m_context.partsList.rowCount()));
}

void TableFiles::loadChosenTable(const QString& file) {
    // The next save proposes the file just opened.
    m_dialog.chosen(file.toStdString());
    loadGrid(m_context.partsList, toPath(file));
    m_context.status.stat(QStringLiteral("Nacteni ok ") +
                          QString::number(m_context.partsList.rowCount()));
}

} // namespace polozkar::ui
