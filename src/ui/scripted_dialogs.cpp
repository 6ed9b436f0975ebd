#include "ui/scripted_dialogs.h"

#include <QPrinter>

namespace polozkar::ui {

std::optional<QString> ScriptedDialogs::next(const QString& question) {
    m_asked.append(question);
    if (m_answers.isEmpty())
        return std::nullopt;
    QString answer = m_answers.takeFirst();
    if (answer == QLatin1String("cancel"))
        return std::nullopt;
    return answer;
}

std::optional<QString> ScriptedDialogs::chooseFile(QWidget*, const FileDialogRequest& request) {
    m_lastFileRequest = request;
    return next(request.title);
}

bool ScriptedDialogs::askYesNo(QWidget*, const QString& text) {
    std::optional<QString> answer = next(text);
    return answer && *answer == QLatin1String("yes");
}

std::optional<bool> ScriptedDialogs::askYesNoCancel(QWidget*, const QString& text) {
    std::optional<QString> answer = next(text);
    if (!answer)
        return std::nullopt;
    return *answer == QLatin1String("yes");
}

std::optional<QString> ScriptedDialogs::askText(QWidget*, const QString& prompt, const QString&) {
    return next(prompt);
}

std::optional<int> ScriptedDialogs::askChoice(QWidget*, const QString& text,
                                              const std::vector<Choice>& choices) {
    std::optional<QString> answer = next(text);
    if (!answer)
        return std::nullopt;
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (answer->compare(choices[i].word, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return std::nullopt;
}

// The answer is a PDF file to print into, as the print dialog's "print to file" gives it.
bool ScriptedDialogs::choosePrinter(QWidget*, QPrinter& printer) {
    std::optional<QString> answer = next(QStringLiteral("Tisk"));
    if (!answer || answer->isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*answer);
    return true;
}

void ScriptedDialogs::inform(QWidget*, const QString& text) {
    m_messages.append(text);
    if (m_sink)
        m_sink(text);
}

} // namespace polozkar::ui
