#include "ui/command_thread_host.h"

#include "ui/command_runner.h"
#include "ui/window_thread_call.h"

#include <QMetaObject>
#include <QObject>
#include <utility>

namespace polozkar::ui {

template <class Note> void CommandThreadHost::note(Note&& write) {
    bool ask = false;
    {
        std::lock_guard lock(m_notedMutex);
        write();
        ask = !m_showAsked;
        m_showAsked = true;
    }
    // A call that waits comes after this showing on the window's thread: posted events keep
    // their order.
    if (ask)
        QMetaObject::invokeMethod(
            &m_windowThread, [this] { showNoted(); }, Qt::QueuedConnection);
}

void CommandThreadHost::showNoted() {
    std::optional<std::string> status;
    std::optional<Progress> progress;
    bool showProgress = false;
    {
        std::lock_guard lock(m_notedMutex);
        m_showAsked = false;
        status.swap(m_status);
        progress.swap(m_progress);
        showProgress = std::exchange(m_showProgress, false);
    }
    if (status)
        m_window.stat(*status);
    if (progress) {
        if (progress->count)
            m_window.setCountedProgress(progress->done, progress->total, *progress->count);
        else
            m_window.setProgress(progress->done, progress->total);
    }
    if (showProgress)
        m_window.letPendingMessagesRun();
}

void CommandThreadHost::stat(const std::string& text) {
    note([&] { m_status = text; });
}

void CommandThreadHost::showRowCount(std::size_t rows) {
    callOnThreadOf(m_windowThread, [&] { m_window.showRowCount(rows); });
}

void CommandThreadHost::setBusyPointer(bool busy) {
    callOnThreadOf(m_windowThread, [&] { m_window.setBusyPointer(busy); });
}

void CommandThreadHost::letPendingMessagesRun() {
    note([&] { m_showProgress = true; });
}

void CommandThreadHost::commandEnded() {
    callOnThreadOf(m_windowThread, [&] { m_window.commandEnded(); });
}

void CommandThreadHost::setProgress(std::size_t done, std::size_t total) {
    note([&] { m_progress = Progress{done, total, std::nullopt}; });
}

void CommandThreadHost::setCountedProgress(std::size_t done, std::size_t total, std::size_t count) {
    note([&] { m_progress = Progress{done, total, count}; });
}

void CommandThreadHost::endProgress() {
    callOnThreadOf(m_windowThread, [&] { m_window.endProgress(); });
}

bool CommandThreadHost::Spusteni_Catie() {
    bool found = false;
    callOnThreadOf(m_windowThread, [&] { found = m_window.Spusteni_Catie(); });
    return found;
}

void CommandThreadHost::setCaption(const std::string& text) {
    callOnThreadOf(m_windowThread, [&] { m_window.setCaption(text); });
}

catia::Answer CommandThreadHost::ask(const std::string& text, catia::Buttons buttons) {
    catia::Answer answer = catia::Answer::Cancel;
    callOnThreadOf(m_windowThread, [&] { answer = m_window.ask(text, buttons); });
    return answer;
}

std::string CommandThreadHost::inputBox(const std::string& prompt,
                                        const std::string& defaultAnswer) {
    std::string answer;
    callOnThreadOf(m_windowThread, [&] { answer = m_window.inputBox(prompt, defaultAnswer); });
    return answer;
}

bool CommandThreadHost::stopRequested() const {
    return m_runner.stopRequested();
}

} // namespace polozkar::ui
