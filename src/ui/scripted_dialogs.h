#pragma once

#include "ui/dialogs.h"

#include <QStringList>
#include <functional>

namespace polozkar::ui {

// Answers from a queue: "yes", "no", "cancel", or a text / a path (for the print dialog a PDF
// file to print into); a choice is answered by the word of one of its buttons. A question without a
// queued answer is answered "cancel". Messages take no answer; they are noted and handed to the
// message sink.
class ScriptedDialogs : public Dialogs {
public:
    void queueAnswer(const QString& answer) { m_answers.append(answer); }
    int pendingAnswers() const { return static_cast<int>(m_answers.size()); }
    const QStringList& asked() const { return m_asked; }
    const FileDialogRequest& lastFileRequest() const { return m_lastFileRequest; }
    const QStringList& messages() const { return m_messages; }
    void setMessageSink(std::function<void(const QString&)> sink) { m_sink = std::move(sink); }

    std::optional<QString> chooseFile(QWidget* parent, const FileDialogRequest& request) override;
    bool askYesNo(QWidget* parent, const QString& text) override;
    std::optional<bool> askYesNoCancel(QWidget* parent, const QString& text) override;
    std::optional<QString> askText(QWidget* parent, const QString& prompt,
                                   const QString& defaultAnswer) override;
    std::optional<int> askChoice(QWidget* parent, const QString& text,
                                 const std::vector<Choice>& choices) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    void inform(QWidget* parent, const QString& text) override;

private:
    std::optional<QString> next(const QString& question);

    QStringList m_answers;
    QStringList m_asked;
    FileDialogRequest m_lastFileRequest;
    QStringList m_messages;
    std::function<void(const QString&)> m_sink;
};

} // namespace polozkar::ui
