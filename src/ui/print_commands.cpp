#include "ui/print_commands.h"

#include "storage/atomic_file.h"
#include "storage/program_files.h"
#include "ui/dialogs.h"
#include "ui/file_errors.h"
#include "ui/parts_list_model.h"
#include "ui/parts_list_print.h"
#include "ui/qt_paths.h"
#include "ui/save_choice.h"
#include "ui/tree_model.h"

#include <QAction>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QMenu>
#include <QPdfWriter>
#include <QPrinter>
#include <string_view>

namespace polozkar::ui {

namespace {

const QString kPrintError = QStringLiteral("Tisk Error ");

QString today() {
    return QDate::currentDate().toString(QStringLiteral("d. M. yyyy"));
}

} // namespace

PrintCommands::PrintCommands(const TabContext& context, const TreeModel& tree)
    : m_context(context), m_tree(tree) {}

void PrintCommands::addEntries(QMenu& gridMenu) {
    // The shortcut is the grid page's key (GridKey::Print); the menu only names it.
    QAction* print = gridMenu.addAction(QString::fromUtf8("Tisk…\tCtrl+P"));
    print->setObjectName("m_Tisk");
    QAction* pdf = gridMenu.addAction(QString::fromUtf8("Export do PDF…"));
    pdf->setObjectName("m_Export_PDF");
    QObject::connect(print, &QAction::triggered, print, [this] { this->print(); });
    QObject::connect(pdf, &QAction::triggered, pdf, [this] { exportPdf(); });
}

QString PrintCommands::title() const {
    return m_tree.tree().empty() ? QString() : QString::fromStdString(m_tree.tree().node(0).name);
}

void PrintCommands::print() {
    PartsListModel& grid = m_context.partsList;
    if (grid.rowCount() == 0)
        return;
    reportFileErrors(m_context.status, kPrintError, [&] {
        QPrinter printer(QPrinter::HighResolution);
        setPrintedPage(printer);
        printer.setDocName(title());
        if (!m_context.dialogs.choosePrinter(&m_context.window, printer))
            throw Error(errc::Cancel, "Tisk byl zrusen (Storno)");
        const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
        const QString where =
            toFile ? QDir::toNativeSeparators(printer.outputFileName()) : printer.printerName();
        try {
            paintPartsList(printer, printedListOf(grid, title(), today()));
        } catch (const Error&) {
            throw Error(errc::PathFileAccess, (toFile ? "Do souboru " : "Na tiskarnu ") +
                                                  where.toStdString() + " nelze tisknout");
        }
        m_context.status.stat(QStringLiteral("Tisk ok ") + where);
    });
}

void PrintCommands::exportPdf() {
    PartsListModel& grid = m_context.partsList;
    if (grid.rowCount() == 0)
        return;
    reportFileErrors(m_context.status, kSaveError, [&] {
        FileDialogRequest request;
        request.save = true;
        request.title = QString::fromUtf8("Export do PDF");
        request.initialFolder = fromPath(madeTablesFolder(toPath(m_context.programDir)));
        request.fileName = title();
        request.filter = QStringLiteral("PDF (*.pdf)");
        const std::optional<std::filesystem::path> file = chooseSaveFile(m_context, request);
        if (!file)
            return;
        // Painted in memory first: the file is written whole or not at all.
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setResolution(300);
            writer.setTitle(title());
            writer.setCreator(QStringLiteral("polozkar"));
            setPrintedPage(writer);
            paintPartsList(writer, printedListOf(grid, title(), today()));
        }
        writeFileAtomically(
            *file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        m_context.status.stat(QStringLiteral("Ulozeni ok ") + fromPath(*file));
    });
}

} // namespace polozkar::ui
