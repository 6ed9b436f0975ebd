#pragma once

#include "ui/dialogs.h"

#include <QStringList>

namespace polozkar::ui {

// Answers from a queue: "yes", "no", "cancel", or a text / a path. A question without a
// queued answer is answered "cancel".
class ScriptedDialogs : public Dialogs {
public:
    void queueAnswer(const QString& answer) { m_answers.append(answer); }
    int pendingAnswers() const { return static_cast<int>(m_answers.size()); }
    const QStringList& asked() const { return m_asked; }
    const FileDialogRequest& lastFileRequest() const { return m_lastFileRequest; }

    std::optional<QString> chooseFile(QWidget* parent, const FileDialogRequest& request) override;
    bool askYesNo(QWidget* parent, const QString& text) override;
    std::optional<bool> askYesNoCancel(QWidget* parent, const QString& text) override;
    std::optional<QString> askText(QWidget* parent, const QString& prompt,
                                   const QString& defaultAnswer) override;

private:
    std::optional<QString> next(const QString& question);

    QStringList m_answers;
    QStringList m_asked;
    FileDialogRequest m_lastFileRequest;
};

} // namespace polozkar::ui
