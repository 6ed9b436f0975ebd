#pragma once

#include "catia/commands/command_host.h"
#include "catia/commands/tree_text_sink.h"

#include <string>
#include <string_view>

namespace polozkar::bench {

// The main window reduced to the minimum for timing commands: the status text and the tree
// text are kept in strings, everything else does nothing.
class StringHost : public catia::CommandHost, public catia::TreeTextSink {
public:
    void stat(const std::string& message) override { status = message; }
    void showRowCount(std::size_t) override {}
    void setBusyPointer(bool) override {}
    void setCommandsEnabled(bool) override {}
    void letPendingMessagesRun() override {}
    void commandEnded() override {}
    void setProgress(std::size_t, std::size_t) override {}
    void setCountedProgress(std::size_t, std::size_t, std::size_t) override {}
    void endProgress() override {}
    bool Spusteni_Catie() override { return true; }
    void setCaption(const std::string&) override {}
    catia::Answer ask(const std::string&, catia::Buttons) override { return catia::Answer::Cancel; }
    std::string inputBox(const std::string&, const std::string&) override { return {}; }
    void clearTreeText() override { text.clear(); }
    void zapsat(std::string_view line) override {
        text += "\r\n";
        text += line;
    }
    void rebuildTree() override {}

    std::string text;
    std::string status;
};

} // namespace polozkar::bench
