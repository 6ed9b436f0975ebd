#include "ui/catia_host.h"

#include "core/tree_text.h"
#include "ui/dialogs.h"
#include "ui/form1.h"
#include "ui/status_panels.h"

#include <QApplication>

namespace polozkar::ui {

void CatiaHost::stat(const std::string& text) {
    m_form.stat(QString::fromStdString(text));
}

void CatiaHost::showRowCount(std::size_t rows) {
    m_form.showRowCount(rows);
}

void CatiaHost::setBusyPointer(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void CatiaHost::setCommandsEnabled(bool enabled) {
    m_form.setCommandsEnabled(enabled);
}

void CatiaHost::letPendingMessagesRun() {
    m_form.statusPanels().showNotedProgress();
    QApplication::processEvents();
}

void CatiaHost::commandEnded() {
    // The command's text is let go also when Text1 cannot take it (out of memory): Text1 then
    // keeps what it showed, and the error exit tells why.
    struct Release {
        CatiaHost& host;
        ~Release() {
            host.m_treeText.clear();
            host.m_treeText.shrink_to_fit();
            host.m_treeTextDirty = false;
        }
    } release{*this};
    showTreeText();
    if (m_commandEndObserver)
        m_commandEndObserver();
}

void CatiaHost::setProgress(std::size_t done, std::size_t total) {
    m_form.statusPanels().setProgress(done, total);
}

void CatiaHost::endProgress() {
    m_form.statusPanels().endProgress();
}

bool CatiaHost::Spusteni_Catie() {
    return m_form.Spusteni_Catie();
}

void CatiaHost::setCaption(const std::string& text) {
    m_form.setWindowTitle(QString::fromStdString(text));
}

catia::Answer CatiaHost::ask(const std::string& text, catia::Buttons buttons) {
    QString question = QString::fromStdString(text);
    if (buttons == catia::Buttons::YesNo)
        return m_dialogs.askYesNo(&m_form, question) ? catia::Answer::Yes : catia::Answer::No;
    std::optional<bool> answer = m_dialogs.askYesNoCancel(&m_form, question);
    if (!answer)
        return catia::Answer::Cancel;
    return *answer ? catia::Answer::Yes : catia::Answer::No;
}

std::string CatiaHost::inputBox(const std::string& prompt, const std::string& defaultAnswer) {
    std::optional<QString> answer = m_dialogs.askText(&m_form, QString::fromStdString(prompt),
                                                      QString::fromStdString(defaultAnswer));
    return answer ? answer->toStdString() : std::string();
}

void CatiaHost::clearTreeText() {
    m_treeText.clear();
    m_treeTextDirty = true;
}

void CatiaHost::zapsat(std::string_view line) {
    polozkar::zapsat(m_treeText, line);
    m_treeTextDirty = true;
}

void CatiaHost::rebuildTree() {
    // The walk's text goes to Text1 first, so that the tree is built from what Text1 shows.
    showTreeText();
    if (m_treeText.empty())
        return;
    m_form.rebuildTree(m_treeText, true);
}

void CatiaHost::showTreeText() {
    if (!m_treeTextDirty)
        return;
    m_form.setTreeText(QString::fromStdString(m_treeText));
    m_treeTextDirty = false;
}

} // namespace polozkar::ui
