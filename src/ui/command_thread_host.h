#pragma once

#include "catia/commands/command_host.h"

class QObject;

namespace polozkar::ui {

class CommandRunner;

// The window's host as a command on the runner's worker thread reaches it: every call runs on
// the window's thread, and the command waits for it (a question for its answer). The window
// keeps its commands off for the whole run, so the command's own switching is not passed on.
class CommandThreadHost final : public catia::CommandHost {
public:
    CommandThreadHost(catia::CommandHost& window, QObject& windowThread, CommandRunner& runner)
        : m_window(window), m_windowThread(windowThread), m_runner(runner) {}

    void stat(const std::string& text) override;
    void showRowCount(std::size_t rows) override;
    void setBusyPointer(bool busy) override;
    void setCommandsEnabled(bool) override {}
    void letPendingMessagesRun() override;
    void commandEnded() override;
    void setProgress(std::size_t done, std::size_t total) override;
    void endProgress() override;
    bool Spusteni_Catie() override;
    void setCaption(const std::string& text) override;
    catia::Answer ask(const std::string& text, catia::Buttons buttons) override;
    std::string inputBox(const std::string& prompt, const std::string& defaultAnswer) override;
    bool stopRequested() const override;

private:
    catia::CommandHost& m_window;
    QObject& m_windowThread;
    CommandRunner& m_runner;
};

} // namespace polozkar::ui
