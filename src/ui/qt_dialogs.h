#pragma once

#include "ui/dialogs.h"

namespace polozkar::ui {

// The real dialogs: QFileDialog, QMessageBox, QInputDialog.
class QtDialogs : public Dialogs {
public:
    std::optional<QString> chooseFile(QWidget* parent, const FileDialogRequest& request) override;
    bool askYesNo(QWidget* parent, const QString& text) override;
    std::optional<bool> askYesNoCancel(QWidget* parent, const QString& text) override;
    std::optional<QString> askText(QWidget* parent, const QString& prompt,
                                   const QString& defaultAnswer) override;
};

} // namespace polozkar::ui
