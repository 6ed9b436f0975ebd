#pragma once

#include "catia/commands/command_host.h"

#include <functional>
#include <string>

namespace polozkar::ui {

class CommandRunner;
class Dialogs;
class Form1;
class SessionTest;
class StatusPanels;
class TreeTextBuffer;

// The main window as the CATIA commands see it, from the parts it is given: the status panels,
// the dialogs, the session test and the walk's tree text, which Text1 takes when a command
// ends. The window keeps its own state: whether its commands are enabled, its caption, On Top.
// A command's body runs on the runner's worker thread, with the window's commands off; its
// calls come back to this host on the window's thread.
class CatiaHost : public catia::CommandHost {
public:
    CatiaHost(Form1& window, StatusPanels& status, Dialogs& dialogs, SessionTest& sessionTest,
              TreeTextBuffer& treeText, CommandRunner& runner)
        : m_window(window), m_status(status), m_dialogs(dialogs), m_sessionTest(sessionTest),
          m_treeText(treeText), m_runner(runner) {}

    // Runs at the end of every command, after the window took what the command left; empty:
    // nothing. It must not throw.
    void setCommandEndObserver(std::function<void()> observer) {
        m_commandEndObserver = std::move(observer);
    }

    void stat(const std::string& text) override;
    void showRowCount(std::size_t rows) override;

    void setBusyPointer(bool busy) override;
    void setCommandsEnabled(bool enabled) override;
    void letPendingMessagesRun() override;
    void commandEnded() override;
    void setProgress(std::size_t done, std::size_t total) override;
    void setCountedProgress(std::size_t done, std::size_t total, std::size_t count) override;
    void endProgress() override;

    bool Spusteni_Catie() override;
    void setCaption(const std::string& text) override;

    catia::Answer ask(const std::string& text, catia::Buttons buttons) override;
    std::string inputBox(const std::string& prompt, const std::string& defaultAnswer) override;

    // A second command while one runs does not start.
    void runBody(const std::function<void(catia::CommandHost&)>& body) override;
    bool stopRequested() const override;
    // The running command stops at its next status, progress or message point.
    void stopCommand();

private:
    Form1& m_window;
    StatusPanels& m_status;
    Dialogs& m_dialogs;
    SessionTest& m_sessionTest;
    TreeTextBuffer& m_treeText;
    CommandRunner& m_runner;
    std::function<void()> m_commandEndObserver;
};

} // namespace polozkar::ui
