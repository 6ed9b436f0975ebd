#include "ui/qt_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>

namespace polozkar::ui {

namespace {

// Questions carry the main window's current caption as their title.
QString captionOf(QWidget* parent) {
    return parent ? parent->window()->windowTitle() : QString();
}

// The patterns of a name filter: "CSV (*.csv *.txt)" gives *.csv and *.txt.
QStringList filterPatterns(const QString& nameFilter) {
    const qsizetype open = nameFilter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = nameFilter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return {};
    return nameFilter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// ".csv" of *.csv; empty for a pattern that names no suffix.
QString patternSuffix(const QStringList& patterns) {
    if (patterns.isEmpty() || !patterns.front().startsWith(QLatin1String("*.")))
        return {};
    return patterns.front().mid(1);
}

} // namespace

QString withFilterSuffix(const QString& file, const QString& nameFilter) {
    const QStringList patterns = filterPatterns(nameFilter);
    const QString name = QFileInfo(file).fileName();
    for (const QString& pattern : patterns) {
        QRegularExpression wildcard(QRegularExpression::wildcardToRegularExpression(pattern),
                                    QRegularExpression::CaseInsensitiveOption);
        if (wildcard.match(name).hasMatch())
            return file;
    }
    return file + patternSuffix(patterns);
}

QString withDefaultSuffix(const QString& file, const QString& nameFilter) {
    const QString suffix = patternSuffix(filterPatterns(nameFilter));
    if (suffix.isEmpty() || !QFileInfo(file).suffix().isEmpty())
        return file;
    // "a." is a name without an ending too; Windows drops such a dot anyway.
    QString stem = file;
    while (stem.endsWith(QLatin1Char('.')))
        stem.chop(1);
    if (QFileInfo(stem).fileName().isEmpty())
        return file;
    return stem + suffix;
}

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
    QString chosen = dialog.selectedFiles().constFirst();
    // A name typed without an ending gets the format's, so that the open dialog shows it.
    if (request.save)
        chosen = request.suffixFromType ? withFilterSuffix(chosen, dialog.selectedNameFilter())
                                        : withDefaultSuffix(chosen, dialog.selectedNameFilter());
    return QDir::toNativeSeparators(chosen);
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

std::optional<int> QtDialogs::askChoice(QWidget* parent, const QString& text,
                                        const std::vector<Choice>& choices) {
    QMessageBox box(QMessageBox::Warning, captionOf(parent), text, QMessageBox::NoButton, parent);
    std::vector<QAbstractButton*> buttons;
    for (const Choice& choice : choices)
        buttons.push_back(box.addButton(choice.caption, QMessageBox::AcceptRole));
    if (!buttons.empty())
        box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return static_cast<int>(i);
    return std::nullopt;
}

bool QtDialogs::choosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::inform(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, captionOf(parent), text, QMessageBox::Ok, parent);
    // Messages name files and errors: the user may copy them.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

} // namespace polozkar::ui
