#include "ui/spreadsheet_export.h"

#include "storage/program_files.h"
#include "storage/spreadsheet_file.h"
#include "storage/workbook_file.h"
#include "ui/dialogs.h"
#include "ui/file_errors.h"
#include "ui/parts_list_model.h"
#include "ui/qt_paths.h"
#include "ui/save_choice.h"
#include "ui/tree_model.h"

namespace polozkar::ui {

namespace {

QString fileTypes() {
    QString csv = QString::fromUtf8("CSV (oddělený středníkem) (*.csv)");
    if (!workbooksSupported())
        return csv;
    return QString::fromUtf8("Sešit Excelu (*.xlsx);;") + csv;
}

} // namespace

SpreadsheetExport::SpreadsheetExport(const TabContext& context, const TreeModel& tree)
    : m_context(context), m_tree(tree) {}

void SpreadsheetExport::save() {
    PartsListModel& grid = m_context.partsList;
    if (grid.rowCount() == 0)
        return;
    reportFileErrors(m_context.status, kSaveError, [&] {
        FileDialogRequest request;
        request.save = true;
        request.title = QString::fromUtf8("Uložit jako sešit");
        request.initialFolder = fromPath(madeTablesFolder(toPath(m_context.programDir)));
        if (!m_tree.tree().empty())
            request.fileName = QString::fromStdString(m_tree.tree().node(0).name);
        request.filter = fileTypes();
        request.suffixFromType = true;
        const std::optional<std::filesystem::path> file = chooseSaveFile(m_context, request);
        if (!file)
            return;
        writeSpreadsheetFile(*file, spreadsheetFormatFor(*file), grid.rows(),
                             m_context.decimalSeparator);
        m_context.status.stat(QStringLiteral("Ulozeni ok ") + fromPath(*file));
    });
}

} // namespace polozkar::ui
