#include "ui/command_thread_host.h"

#include "ui/command_runner.h"
#include "ui/window_thread_call.h"

namespace polozkar::ui {

void CommandThreadHost::stat(const std::string& text) {
    callOnThreadOf(m_windowThread, [&] { m_window.stat(text); });
}

void CommandThreadHost::showRowCount(std::size_t rows) {
    callOnThreadOf(m_windowThread, [&] { m_window.showRowCount(rows); });
}

void CommandThreadHost::setBusyPointer(bool busy) {
    callOnThreadOf(m_windowThread, [&] { m_window.setBusyPointer(busy); });
}

void CommandThreadHost::letPendingMessagesRun() {
    callOnThreadOf(m_windowThread, [&] { m_window.letPendingMessagesRun(); });
}

void CommandThreadHost::commandEnded() {
    callOnThreadOf(m_windowThread, [&] { m_window.commandEnded(); });
}

void CommandThreadHost::setProgress(std::size_t done, std::size_t total) {
    callOnThreadOf(m_windowThread, [&] { m_window.setProgress(done, total); });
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
