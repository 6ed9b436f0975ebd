// Table files, the last list and the pick lists.
#include "core/error.h"
#include "storage/atomic_file.h"
#include "storage/file_bytes.h"
#include "storage/pick_list_file.h"
#include "storage/program_files.h"
#include "storage/table_file.h"
#include "ui/dialogs.h"
#include "ui/form1.h"
#include "ui/parts_list_model.h"
#include "ui/qt_paths.h"
#include "ui/tree_model.h"

#include <QComboBox>
#include <QFileInfo>

namespace polozkar::ui {

namespace {

// The trailing space separates the prefix from the error text appended to it.
const QString kSaveError = QStringLiteral("Ulozeni Error ");
const QString kLoadError = QStringLiteral("Nacteni Error ");

// Thrown inside guarded, so a cancelled dialog ends in the status bar in the same way as a failed
// read or write.
Error cancelError() {
    return Error(errc::Cancel, "Vyber souboru byl zrusen (Storno)");
}

// Any failure of a file operation becomes one status text with the operation's prefix.
template <class F> void guarded(Form1& form, const QString& prefix, F&& f) {
    try {
        f();
    } catch (const Error& e) {
        form.stat(prefix + QString::fromStdString(commonForm(e)));
    } catch (const std::exception& e) {
        // A standard exception brings no error number of this program, so it is reported under
        // PathFileAccess, with its text read in the local 8-bit encoding.
        form.stat(prefix + QString::number(errc::PathFileAccess) + QLatin1Char(' ') +
                  QString::fromLocal8Bit(e.what()));
    }
}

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

// The tag chooses the pick list's file, so loading and saving must find the same tag on the combo.
QString comboTag(const QComboBox* combo) {
    return combo->property("tag").toString();
}

} // namespace

// combo runs from 0 to 3 and selects both the stored items and the combo box. An empty list
// returns early, leaving an existing file and the status text as they were.
void Form1::Ulozit_List(int combo) {
    const std::vector<std::string>& items = m_pickLists[static_cast<std::size_t>(combo)];
    if (items.empty())
        return;
    guarded(*this, kSaveError, [&] {
        std::filesystem::path file =
            pickListPath(toPath(m_options.programDir),
                         comboTag(m_c.Combo[static_cast<std::size_t>(combo)]).toStdString());
        writePickList(file, items);
        stat(QStringLiteral("Ulozeni ok ") + fromPath(file));
    });
}

void Form1::Nacist_List(int combo) {
    guarded(*this, kLoadError, [&] {
        QComboBox* box = m_c.Combo[static_cast<std::size_t>(combo)];
        std::filesystem::path file =
            pickListPath(toPath(m_options.programDir), comboTag(box).toStdString());
        // The whole file is read before the first item is added, so a failed read leaves the combo
        // and the stored items unchanged. Items are appended, so a second load would list them
        // twice.
        std::vector<std::string> lines = readPickList(file);
        auto& items = m_pickLists[static_cast<std::size_t>(combo)];
        // Adding the first item to an empty combo box can change its edit text, so the text is
        // kept and put back afterwards.
        QString edit = box->currentText();
        for (std::string& line : lines) {
            box->addItem(QString::fromStdString(line));
            items.push_back(std::move(line));
        }
        box->setEditText(edit);
        stat(QStringLiteral("Nacteni ok ") + fromPath(file));
    });
}

// An empty grid is not saved, so the last list on disk stays as it was.
void Form1::quickSave() {
    if (m_partsList->rowCount() == 0)
        return;
    guarded(*this, kSaveError, [&] {
        std::filesystem::path dir = toPath(m_options.programDir);
        std::filesystem::path file = lastListPath(dir);
        // The rows the grid lacks survive in the backup; without it the list is not replaced.
        std::error_code ec;
        if (m_lastListPartlyRead && std::filesystem::exists(file, ec))
            writeFileAtomically(lastListBackupPath(dir), readFileBytes(file));
        writeRowsFile(file, m_partsList->rows());
        // Cleared only after a successful write. File and grid now agree, and the next save must
        // not replace the backup with the shortened list.
        m_lastListPartlyRead = false;
        stat(QStringLiteral("Ulozeni listu ok ") + fromPath(file));
    });
}

void Form1::quickLoad() {
    m_lastListPartlyRead = true; // until the load has read the file to its end
    guarded(*this, kLoadError, [&] {
        loadGrid(*m_partsList, lastListPath(toPath(m_options.programDir)));
        // Reached only when loadGrid did not throw; after a failure the flag stays true and makes
        // quickSave take a backup.
        m_lastListPartlyRead = false;
        stat(QStringLiteral("Nacteni listu ok ") + QString::number(m_partsList->rowCount()));
    });
}

void Form1::saveTable() {
    if (m_partsList->rowCount() == 0)
        return;
    // The tree's root names the file only if no name is known yet: a root called A proposes
    // "A.tab". A name from an earlier dialog takes precedence.
    if (!m_treeModel->tree().empty() && m_cmdFileName.isEmpty())
        m_cmdFileName = QString::fromStdString(m_treeModel->tree().node(0).name) + ".tab";
    // openTable reads this flag too: once a save has got this far, cancelling the open dialog is
    // reported as an error as well.
    m_cmdCancelError = true;
    guarded(*this, kSaveError, [&] {
        FileDialogRequest request;
        request.save = true;
        request.title = QString::fromUtf8("Uložení tabulky");
        request.initialFolder = fromPath(tablesFolder(toPath(m_options.programDir)));
        request.fileName = m_cmdFileName;
        request.filter = QStringLiteral("tab (*.tab)");
        std::optional<QString> chosen = m_options.dialogs->chooseFile(this, request);
        if (!chosen)
            throw cancelError();
        // An empty choice ends the save without a status text, unlike Cancel.
        if (chosen->isEmpty())
            return;
        // Stored before the overwrite question, so after a No the next dialog proposes the same
        // name again.
        m_cmdFileName = *chosen;
        if (QFileInfo::exists(*chosen) &&
            !m_options.dialogs->askYesNo(this, QString::fromUtf8("Přepsat Existujcí Soubor"))) {
            stat(QStringLiteral("Ulozeni preruseno"));
            return;
        }
        writeRowsFile(toPath(*chosen), m_partsList->rows());
        stat(QStringLiteral("Ulozeni ok ") + fromPath(toPath(*chosen)));
    });
}

void Form1::openTable() {
    // Forgets the earlier name, so after a cancelled open the next save can take its proposal from
    // the tree's root.
    m_cmdFileName.clear();
    guarded(*this, kLoadError, [&] {
        FileDialogRequest request;
        request.save = false;
        request.title = QStringLiteral("Nacteni tabulky");
        request.initialFolder = fromPath(tablesFolder(toPath(m_options.programDir)));
        request.filter = QStringLiteral("tab (*.tab)");
        std::optional<QString> chosen = m_options.dialogs->chooseFile(this, request);
        if (!chosen) {
            // Before any save has set the flag, Cancel leaves the grid and the status text
            // unchanged.
            if (m_cmdCancelError)
                throw cancelError();
            return;
        }
        if (chosen->isEmpty())
            return;
        m_cmdFileName = *chosen;
        // The grid is replaced only after a file has been chosen. If the read fails, the name
        // stays set and the grid keeps the rows read up to the failure.
        loadGrid(*m_partsList, toPath(*chosen));
        stat(QStringLiteral("Nacteni ok ") + QString::number(m_partsList->rowCount()));
    });
}

} // namespace polozkar::ui
