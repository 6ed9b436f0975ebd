#pragma once

#include "catia/commands/command_host.h"

#include <functional>
#include <string>

namespace polozkar::ui {

class Dialogs;
class Form1;

// The main window as the CATIA commands see it. It keeps the tree text while the walk writes
// it, so that Text1 is set once, and asks its questions through the window's dialogs.
class CatiaHost : public catia::CommandHost {
public:
    CatiaHost(Form1& form, Dialogs& dialogs) : m_form(form), m_dialogs(dialogs) {}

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
    void endProgress() override;

    bool Spusteni_Catie() override;
    void setCaption(const std::string& text) override;

    catia::Answer ask(const std::string& text, catia::Buttons buttons) override;
    std::string inputBox(const std::string& prompt, const std::string& defaultAnswer) override;

    void clearTreeText() override;
    void zapsat(std::string_view line) override;
    void rebuildTree() override;

private:
    void showTreeText();

    Form1& m_form;
    Dialogs& m_dialogs;
    std::string m_treeText;       // the tree text while a command writes it
    bool m_treeTextDirty = false; // Text1 must show m_treeText
    std::function<void()> m_commandEndObserver;
};

} // namespace polozkar::ui
