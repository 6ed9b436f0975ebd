#pragma once

#include <cstddef>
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
    virtual void letPendingMessagesRun() = 0;          // repaint; other events may run meanwhile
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
};

} // namespace polozkar::catia
