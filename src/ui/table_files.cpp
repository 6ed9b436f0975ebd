#include "ui/table_files.h"

#include "storage/full_text_copy.h"
#include "storage/list_files.h"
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

// The grid takes the rows a load gave it (none: it stays as it was).
void takeRows(PartsListModel& grid, RowsLoaded& loaded) {
    if (loaded.rows)
        grid.replaceRows(std::move(*loaded.rows));
}

} // namespace

TableFiles::TableFiles(const TabContext& context, const TreeModel& tree)
    : m_context(context), m_tree(tree) {}

std::optional<FileFailure> TableFiles::failed(const FileFailure& failure, const QString& prefix) {
    m_context.status.stat(failureText(prefix, failure));
    return failure;
}

TableFiles::SaveOutcome TableFiles::quickSave(OtherWriter whenChanged) {
    PartsListModel& grid = m_context.partsList;
    if (grid.rowCount() == 0)
        return {};
    const std::filesystem::path dir = toPath(m_context.programDir);
    FileResult<std::optional<DiskVersion>> other = m_lastList.otherWriterVersion(dir, grid.rows());
    if (!other)
        return {false, failed(other.failure(), kSaveError)};
    if (other.value()) {
        const std::filesystem::path file = lastListPath(dir);
        OtherWriterChoice choice = OtherWriterChoice::KeepBoth;
        if (whenChanged == OtherWriter::Ask)
            choice = askAboutOtherWriter(m_context.dialogs, &m_context.window, fromPath(file));
        switch (choice) {
        case OtherWriterChoice::Overwrite:
            m_lastList.giveUp(*other.value());
            break;
        case OtherWriterChoice::KeepBoth: {
            const bool ask = whenChanged == OtherWriter::Ask;
            FileResult<std::filesystem::path> kept =
                m_lastList.keepOther(dir, *other.value(), otherVersionTime(file), !ask);
            if (!kept)
                return {false, failed(kept.failure(), kSaveError)};
            if (ask)
                m_context.dialogs.inform(
                    &m_context.window,
                    otherVersionKeptMessage(fromPath(file), fromPath(kept.value())));
            break;
        }
        case OtherWriterChoice::Elsewhere:
            return {saveTable(), std::nullopt};
        case OtherWriterChoice::Cancel:
            m_context.status.stat(QStringLiteral("Ulozeni preruseno"));
            return {false, std::nullopt};
        }
    }
    // No one is asked here: what list.txt cannot hold is kept beside it, and the next load
    // takes it from there.
    FileResult<std::filesystem::path> saved = m_lastList.save(dir, grid.rows());
    if (!saved)
        return {false, failed(saved.failure(), kSaveError)};
    m_context.status.stat(QStringLiteral("Ulozeni listu ok ") + fromPath(saved.value()));
    return {};
}

void TableFiles::tellKeptAtShutdown() {
    const std::filesystem::path dir = toPath(m_context.programDir);
    FileResult<std::vector<std::filesystem::path>> kept = takeKeptAtShutdown(dir);
    if (!kept) {
        failed(kept.failure(), kLoadError);
        return;
    }
    if (kept.value().empty())
        return;
    QStringList names;
    for (const std::filesystem::path& k : kept.value())
        names << fromPath(k);
    m_context.dialogs.inform(&m_context.window,
                             keptAtShutdownMessage(fromPath(lastListPath(dir)), names));
}

void TableFiles::quickLoad() {
    RowsLoaded loaded = m_lastList.load(toPath(m_context.programDir));
    takeRows(m_context.partsList, loaded);
    if (loaded.failure) {
        m_context.notices.tell(loaded.notices);
        failed(*loaded.failure, kLoadError);
        return;
    }
    m_context.status.stat(QStringLiteral("Nacteni listu ok ") +
                          QString::number(m_context.partsList.rowCount()));
    m_context.notices.tell(loaded.notices);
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
    std::optional<QString> chosen;
    const bool asked = reportFileErrors(m_context.status, kLoadError, [&] {
        FileDialogRequest request;
        request.save = false;
        request.title = QStringLiteral("Nacteni tabulky");
        request.initialFolder = fromPath(madeTablesFolder(toPath(m_context.programDir)));
        request.filter = QStringLiteral("tab (*.tab)");
        chosen = m_context.dialogs.chooseFile(&m_context.window, request);
        if (!chosen && m_dialog.cancelIsError())
            throw fileChoiceCancelled();
    });
    if (asked && chosen && !chosen->isEmpty())
        loadChosenTable(*chosen);
}

void TableFiles::openTable(const QString& file) {
    m_dialog.beginOpen();
    loadChosenTable(file);
    // The start-up leaves the row count empty; the grid holds other rows now, also after a
    // failed read.
    m_context.status.showRowCount(static_cast<std::size_t>(m_context.partsList.rowCount()));
}

void TableFiles::loadChosenTable(const QString& file) {
    // The next save proposes the file just opened.
    m_dialog.chosen(file.toStdString());
    RowsLoaded loaded = loadTableFile(toPath(file));
    takeRows(m_context.partsList, loaded);
    if (loaded.failure) {
        failed(*loaded.failure, kLoadError);
        return;
    }
    m_context.status.stat(QStringLiteral("Nacteni ok ") +
                          QString::number(m_context.partsList.rowCount()));
}

} // namespace polozkar::ui
