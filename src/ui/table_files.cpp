#include "ui/table_files.h"

#include "storage/atomic_file.h"
#include "storage/file_bytes.h"
#include "storage/program_files.h"
#include "storage/table_file.h"
#include "ui/dialogs.h"
#include "ui/file_errors.h"
#include "ui/parts_list_model.h"
#include "ui/qt_paths.h"
#include "ui/tree_model.h"

#include <QFileInfo>

namespace polozkar::ui {

namespace {

// The grid is emptied first; on a failing line the rows read so far stay in it.
void loadGrid(PartsListModel& grid, const std::filesystem::path& file) {
    grid.replaceRows({});
    PartsList rows;
    try {
        readRowsFile(file, rows);
    } catch (...) {
        grid.replaceRows(std::move(rows));
        throw;
    }
    grid.replaceRows(std::move(rows));
}

} // namespace

TableFiles::TableFiles(const TabContext& context, const TreeModel& tree)
    : m_context(context), m_tree(tree) {}

void TableFiles::quickSave() {
    PartsListModel& grid = m_context.partsList;
    if (grid.rowCount() == 0)
        return;
    reportFileErrors(m_context.status, kSaveError, [&] {
        std::filesystem::path dir = toPath(m_context.programDir);
        std::filesystem::path file = lastListPath(dir);
        // The rows the grid lacks survive in the backup; without it the list is not replaced.
        std::error_code ec;
        if (m_lastListPartlyRead && std::filesystem::exists(file, ec))
            writeFileAtomically(lastListBackupPath(dir), readFileBytes(file));
        writeRowsFile(file, grid.rows());
        m_lastListPartlyRead = false;
        m_context.status.stat(QStringLiteral("Ulozeni listu ok ") + fromPath(file));
    });
}

void TableFiles::quickLoad() {
    m_lastListPartlyRead = true; // until the load has read the file to its end
    reportFileErrors(m_context.status, kLoadError, [&] {
        loadGrid(m_context.partsList, lastListPath(toPath(m_context.programDir)));
        m_lastListPartlyRead = false;
        m_context.status.stat(QStringLiteral("Nacteni listu ok ") +
                              QString::number(m_context.partsList.rowCount()));
    });
}

void TableFiles::saveTable() {
    PartsListModel& grid = m_context.partsList;
    if (grid.rowCount() == 0)
        return;
    std::optional<std::string_view> root;
    if (!m_tree.tree().empty())
        root = m_tree.tree().node(0).name;
    const QString proposal = QString::fromStdString(m_dialog.proposeForSave(root));
    reportFileErrors(m_context.status, kSaveError, [&] {
        FileDialogRequest request;
        request.save = true;
        request.title = QString::fromUtf8("Uložení tabulky");
        request.initialFolder = fromPath(tablesFolder(toPath(m_context.programDir)));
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
        writeRowsFile(toPath(*chosen), grid.rows());
        m_context.status.stat(QStringLiteral("Ulozeni ok ") + fromPath(toPath(*chosen)));
    });
}

void TableFiles::openTable() {
    m_dialog.beginOpen();
    reportFileErrors(m_context.status, kLoadError, [&] {
        FileDialogRequest request;
        request.save = false;
        request.title = QStringLiteral("Nacteni tabulky");
        request.initialFolder = fromPath(tablesFolder(toPath(m_context.programDir)));
        request.filter = QStringLiteral("tab (*.tab)");
        std::optional<QString> chosen = m_context.dialogs.chooseFile(&m_context.window, request);
        if (!chosen) {
            if (m_dialog.cancelIsError())
                throw fileChoiceCancelled();
            return;
        }
        if (chosen->isEmpty())
            return;
        m_dialog.chosen(chosen->toStdString());
        loadGrid(m_context.partsList, toPath(*chosen));
        m_context.status.stat(QStringLiteral("Nacteni ok ") +
                              QString::number(m_context.partsList.rowCount()));
    });
}

} // namespace polozkar::ui
