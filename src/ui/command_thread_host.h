#pragma once

#include "catia/commands/command_host.h"

#include <mutex>
#include <optional>
#include <string>

class QObject;

namespace polozkar::ui {

class CommandRunner;

// The window's host as a command on the runner's worker thread reaches it: every call runs on
// the window's thread, and the command waits for it (a question for its answer), except the
// status text and the progress: a walk gives them for every part, so the command goes on and
// the window shows the latest of them, before any later call. The window keeps its commands off
// for the whole run, so the command's own switching is not passed on.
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
    void setCountedProgress(std::size_t done, std::size_t total, std::size_t count) override;
    void endProgress() override;
    bool Spusteni_Catie() override;
    void setCaption(const std::string& text) override;
    catia::Answer ask(const std::string& text, catia::Buttons buttons) override;
    std::string inputBox(const std::string& prompt, const std::string& defaultAnswer) override;
    bool stopRequested() const override;

private:
    struct Progress {
        std::size_t done;
        std::size_t total;
        std::optional<std::size_t> count;
    };
    // Notes what the window shows next; the first note after a showing asks for one.
    template <class Note> void note(Note&& write);
    void showNoted(); // on the window's thread

    catia::CommandHost& m_window;
    QObject& m_windowThread;
    CommandRunner& m_runner;
    std::mutex m_notedMutex;
    bool m_showAsked = false;
    std::optional<std::string> m_status;
    std::optional<Progress> m_progress;
    bool m_showProgress = false;
};

} // namespace polozkar::ui
