#include "ui/qt_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace polozkar::ui {

namespace {

// Questions carry the main window's current caption as their title.
QString captionOf(QWidget* parent) {
    return parent ? parent->window()->windowTitle() : QString();
}

} // namespace

std::optional<QString> QtDialogs::chooseFile(QWidget* parent, const FileDialogRequest& request) {
    // Without the "Tabulky" folder the dialog starts in the program folder.
    QString folder = request.initialFolder;
    if (!QDir(folder).exists())
        folder = QFileInfo(folder).path();
    QFileDialog dialog(parent, request.title, folder, request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks about overwriting itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

bool QtDialogs::askYesNo(QWidget* parent, const QString& text) {
    return QMessageBox::question(parent, captionOf(parent), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

std::optional<bool> QtDialogs::askYesNoCancel(QWidget* parent, const QString& text) {
    QMessageBox::StandardButton answer = QMessageBox::question(
        parent, captionOf(parent), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        QMessageBox::Yes);
    if (answer == QMessageBox::Yes || answer == QMessageBox::No)
        return answer == QMessageBox::Yes;
    return std::nullopt;
}

std::optional<QString> QtDialogs::askText(QWidget* parent, const QString& prompt,
                                          const QString& defaultAnswer) {
    bool ok = false;
    QString text = QInputDialog::getText(parent, captionOf(parent), prompt, QLineEdit::Normal,
                                         defaultAnswer, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace polozkar::ui
