#pragma once

#include "ui/dialogs.h"

namespace polozkar::ui {

// The file name as it is when it matches a pattern of the name filter ("CSV (*.csv)"), else
// with the first pattern's suffix added.
QString withFilterSuffix(const QString& file, const QString& nameFilter);
// The file name as it is when it has an ending of its own, else with the suffix of the name
// filter's first pattern added.
QString withDefaultSuffix(const QString& file, const QString& nameFilter);

// The real dialogs: QFileDialog, QMessageBox, QInputDialog, QPrintDialog.
class QtDialogs : public Dialogs {
public:
    std::optional<QString> chooseFile(QWidget* parent, const FileDialogRequest& request) override;
    bool askYesNo(QWidget* parent, const QString& text) override;
    std::optional<bool> askYesNoCancel(QWidget* parent, const QString& text) override;
    std::optional<QString> askText(QWidget* parent, const QString& prompt,
                                   const QString& defaultAnswer) override;
    std::optional<int> askChoice(QWidget* parent, const QString& text,
                                 const std::vector<Choice>& choices) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    void inform(QWidget* parent, const QString& text) override;
};

} // namespace polozkar::ui
