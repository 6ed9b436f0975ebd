#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace polozkar::catia {

// The buttons of a question to the user, and the answer.
enum class Buttons { YesNo, YesNoCancel };
enum class Answer { Yes, No, Cancel };

// What every command that talks to CATIA needs of the main window. The window implements it;
// tests fake it. Commands run through runCommand, which restores what a command changed.
class CommandHost {
public:
    virtual ~CommandHost() = default;

    // Status bar.
    virtual void stat(const std::string& text) = 0;  // panel 1
    virtual void showRowCount(std::size_t rows) = 0; // panel 2: "Pozic: " and rows

    // While a command works.
    virtual void setBusyPointer(bool busy) = 0;        // hourglass on/off
    virtual void setCommandsEnabled(bool enabled) = 0; // the window's commands
    virtual void letPendingMessagesRun() = 0;          // show the noted progress
    virtual void commandEnded() = 0; // also after the error exit: show what the command left

    // A progress bar beside the status texts: `done` of `total` steps; the first call shows it.
    // The host may show a new value only where messages run. runCommand removes it at the end.
    virtual void setProgress(std::size_t done, std::size_t total) = 0;
    // The same beside what is certain where the share is an estimate: `count` items read so
    // far (the walk's occurrences), which the bar shows as its text.
    virtual void setCountedProgress(std::size_t done, std::size_t total, std::size_t count) = 0;
    virtual void endProgress() = 0;

    // The session test, with its status text.
    virtual bool Spusteni_Catie() = 0;

    // The main window's caption (also the title of the questions below).
    virtual void setCaption(const std::string& text) = 0;

    // Questions to the user.
    virtual Answer ask(const std::string& text, Buttons buttons) = 0;
    // An input box with a default answer; Cancel gives an empty answer.
    virtual std::string inputBox(const std::string& prompt, const std::string& defaultAnswer) = 0;

    // Where runCommand runs a command's body, with the host the body reports to. The window
    // runs it on its command runner's worker thread, with a host that reaches the window from
    // there, and returns when the body has ended.
    virtual void runBody(const std::function<void(CommandHost&)>& body) { body(*this); }
    // The user asked the running command to stop: runCommand ends it at its next status,
    // progress or message point.
    virtual bool stopRequested() const { return false; }
};

} // namespace polozkar::catia
