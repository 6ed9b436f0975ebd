#include "ui/grid_comparison.h"

#include "catia/commands/table_read_back.h"
#include "core/comparison_lines.h"
#include "core/comparison_text.h"
#include "storage/program_files.h"
#include "storage/table_file.h"
#include "ui/comparison_marks.h"
#include "ui/comparison_window.h"
#include "ui/dialogs.h"
#include "ui/file_errors.h"
#include "ui/guarded_command.h"
#include "ui/parts_list_model.h"
#include "ui/qt_paths.h"
#include "ui/status_panels.h"

#include <QAbstractItemView>
#include <QAction>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMenu>
#include <memory>

namespace polozkar::ui {

GridComparison::GridComparison(const TabContext& context, catia::CommandHost& host,
                               catia::AutomationBackend& catia, QMenu& gridMenu,
                               QAbstractItemView& grid)
    : QObject(&context.window), m_context(context), m_host(host), m_catia(catia),
      m_marks(new ComparisonMarks(context.partsList)),
      m_window(new ComparisonWindow(&context.window)), m_grid(grid) {
    addEntries(gridMenu);
    connect(m_window, &ComparisonWindow::partChosen, this, &GridComparison::selectInGrid);
}

void GridComparison::addEntries(QMenu& gridMenu) {
    gridMenu.setToolTipsVisible(true);
    gridMenu.addSeparator()->setObjectName("m_od3");
    QAction* file = gridMenu.addAction(QString::fromUtf8("Porovnat…"));
    file->setObjectName("m_Porovnat");
    file->setToolTip(QString::fromUtf8(
        "Porovná seznam se souborem tabulky (*.tab) vybraným v dialogu: přidané, odebrané a "
        "změněné díly. Seznam zůstane, jak je."));
    QAction* drawing = gridMenu.addAction(QString::fromUtf8("Porovnat s tabulkou v CATII"));
    drawing->setObjectName("m_Porovnat_CATIA");
    drawing->setToolTip(QString::fromUtf8(
        "Porovná seznam s tabulkou vybranou ve výkresu v CATII, přečtenou jako tlačítkem "
        "„Tabulka“; do CATIE ani do seznamu nic nezapíše."));
    connect(file, &QAction::triggered, this, &GridComparison::compareWithFile);
    connect(drawing, &QAction::triggered, this, &GridComparison::compareWithDrawing);
}

void GridComparison::compareWithFile() {
    reportFileErrors(m_context.status, kLoadError, [&] {
        FileDialogRequest request;
        request.save = false;
        request.title = QString::fromUtf8("Porovnat s tabulkou");
        request.initialFolder = fromPath(madeTablesFolder(toPath(m_context.programDir)));
        request.filter = QStringLiteral("tab (*.tab)");
        std::optional<QString> chosen = m_context.dialogs.chooseFile(&m_context.window, request);
        if (!chosen || chosen->isEmpty())
            return;
        // A file that cannot be read whole is no earlier table: nothing is compared.
        PartsList before;
        readRowsFile(toPath(*chosen), before);
        show(std::move(before),
             QString::fromUtf8("Seznam porovnán se souborem ") + fromPath(toPath(*chosen)));
    });
}

void GridComparison::compareWithDrawing() {
    std::optional<catia::SelectedTableParts> read = catia::readSelectedTableParts(
        m_host, m_catia, QLocale::system().decimalPoint().toStdString());
    if (!read)
        return;
    runGuarded(m_context.status, "porovnani", [&] {
        QString source = QString::fromUtf8("Seznam porovnán s tabulkou vybranou v CATII");
        QString which;
        // Only the first selected object is read: say so where there are more.
        if (read->selected > 1) {
            source += QString::fromUtf8(" (první z %1 vybraných objektů)").arg(read->selected);
            which = QStringLiteral(" (prvni z %1 vybranych objektu)").arg(read->selected);
        }
        show(std::move(read->parts), source, which);
    });
}

void GridComparison::show(PartsList before, const QString& source, const QString& statusNote) {
    // The window keeps what it found after the grid's next edit: it gets the rows as they are.
    auto lines =
        std::make_shared<const ComparisonLines>(std::move(before), m_context.partsList.rows());
    m_window->showComparison(source, lines);
    m_marks->show(lines);
    m_context.status.stat(QString::fromStdString(comparisonStatus(lines->comparison())) +
                          statusNote);
}

void GridComparison::selectInGrid(int row) {
    // After an edit the rows the window names may be others.
    if (!m_marks->current() || row >= m_context.partsList.rowCount())
        return;
    const QModelIndex index = m_context.partsList.index(row, 0);
    m_grid.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    m_grid.scrollTo(index);
}

} // namespace polozkar::ui
