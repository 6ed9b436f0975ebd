#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class QPrinter;

namespace polozkar::ui {

struct FileDialogRequest {
    bool save = false;
    QString title;
    QString initialFolder;
    QString fileName; // proposed file name or full path
    QString filter;   // as "tab (*.tab)", several separated by ";;"
    // A save whose file type decides the format: the chosen name ends with a suffix of the
    // chosen type (added when the user typed another or none).
    bool suffixFromType = false;
};

// One button of a choice: the word a batch script answers with, and the button's caption.
struct Choice {
    QString word;
    QString caption;
};

// Every question the program asks the user goes through here, so tests and the batch mode
// can answer. An empty optional is a cancel.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual std::optional<QString> chooseFile(QWidget* parent,
                                              const FileDialogRequest& request) = 0;
    // Yes/No question; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& text) = 0;
    // Yes/No/Cancel question; true for Yes, false for No, empty optional for Cancel.
    virtual std::optional<bool> askYesNoCancel(QWidget* parent, const QString& text) = 0;
    // Input box with a default answer; empty optional for Cancel.
    virtual std::optional<QString> askText(QWidget* parent, const QString& prompt,
                                           const QString& defaultAnswer) = 0;
    // A question with these buttons; the index of the one chosen, empty optional for a close.
    virtual std::optional<int> askChoice(QWidget* parent, const QString& text,
                                         const std::vector<Choice>& choices) = 0;
    // The printer to print on, set up in PRINTER; false for Cancel.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
    // A message with an OK button only: nothing to answer.
    virtual void inform(QWidget* parent, const QString& text) = 0;
};

} // namespace polozkar::ui
