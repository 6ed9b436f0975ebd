#include "ui/catia_host.h"

#include "ui/command_runner.h"
#include "ui/command_thread_host.h"
#include "ui/dialogs.h"
#include "ui/form1.h"
#include "ui/session_test.h"
#include "ui/status_panels.h"
#include "ui/tree_text_buffer.h"

#include <QApplication>

namespace polozkar::ui {

void CatiaHost::stat(const std::string& text) {
    m_status.stat(QString::fromStdString(text));
}

void CatiaHost::showRowCount(std::size_t rows) {
    m_status.showRowCount(rows);
}

void CatiaHost::setBusyPointer(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void CatiaHost::setCommandsEnabled(bool enabled) {
    m_window.setCommandsEnabled(enabled);
}

void CatiaHost::letPendingMessagesRun() {
    m_status.showNotedProgress();
}

void CatiaHost::commandEnded() {
    // The observer sees the window also after an error exit that Text1 could not take.
    struct Notify {
        const std::function<void()>& observer;
        ~Notify() {
            if (observer)
                observer();
        }
    } notify{m_commandEndObserver};
    // A stopped walk leaves the tree text as it was.
    if (m_runner.stopRequested())
        m_treeText.discard();
    else
        m_treeText.handOver();
}

void CatiaHost::setProgress(std::size_t done, std::size_t total) {
    m_status.setProgress(done, total);
}

void CatiaHost::setCountedProgress(std::size_t done, std::size_t total, std::size_t count) {
    m_status.setProgress(done, total, count);
}

void CatiaHost::endProgress() {
    m_status.endProgress();
}

bool CatiaHost::Spusteni_Catie() {
    bool found = m_sessionTest.Spusteni_Catie();
    m_window.refreshOnTop();
    return found;
}

void CatiaHost::setCaption(const std::string& text) {
    m_window.setWindowTitle(QString::fromStdString(text));
}

catia::Answer CatiaHost::ask(const std::string& text, catia::Buttons buttons) {
    QString question = QString::fromStdString(text);
    if (buttons == catia::Buttons::YesNo)
        return m_dialogs.askYesNo(&m_window, question) ? catia::Answer::Yes : catia::Answer::No;
    std::optional<bool> answer = m_dialogs.askYesNoCancel(&m_window, question);
    if (!answer)
        return catia::Answer::Cancel;
    return *answer ? catia::Answer::Yes : catia::Answer::No;
}

std::string CatiaHost::inputBox(const std::string& prompt, const std::string& defaultAnswer) {
    std::optional<QString> answer = m_dialogs.askText(&m_window, QString::fromStdString(prompt),
                                                      QString::fromStdString(defaultAnswer));
    return answer ? answer->toStdString() : std::string();
}

void CatiaHost::runBody(const std::function<void(catia::CommandHost&)>& body) {
    if (m_runner.running())
        return;
    m_window.setCommandsEnabled(false);
    CommandThreadHost worker(*this, m_window, m_runner);
    m_runner.run([&] { body(worker); });
    m_window.setCommandsEnabled(true);
}

bool CatiaHost::stopRequested() const {
    return m_runner.stopRequested();
}

void CatiaHost::stopCommand() {
    if (m_runner.running())
        m_runner.requestStop();
}

} // namespace polozkar::ui
