#pragma once

#include "catia/commands/command_host.h"
#include "catia/commands/tree_text_sink.h"
#include "core/error.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace polozkar::catia::test {

// Records every call a command makes on its host, in order, as short texts. `events` holds
// what the command asks of the window: "session", "busy:1", "pending", "stat:...", "rows:N",
// "caption:...", "ask:...", "input:...", "clear", "line:...", "rebuild"; `calls` holds those and
// also how the command is run: "commands:0", "commands:1", "ended". `progress` holds the
// progress bar's calls apart, "done/total", "done/total count" and "end", and `calls` notes where
// the bar ended.
// It also takes the walk's tree text, so that the lines come among the host's events.
class FakeCommandHost : public CommandHost, public TreeTextSink {
public:
    bool sessionFound = true;
    std::function<void()> onRebuild;              // may throw, as a tree build error does
    std::function<void(std::string_view)> onLine; // may throw
    std::function<void()> onPending;              // runs as a window message would
    std::function<void()> onEnded;                // may throw, as Text1 out of memory does
    std::deque<Answer> answers;                   // for ask; Cancel when none is left
    std::deque<std::string> inputs;               // for inputBox; the default when none is left
    std::vector<std::string> inputDefaults;       // the default answer of each input box
    std::vector<std::string> events;
    std::vector<std::string> calls;
    std::vector<std::string> statuses;
    std::vector<std::string> progress;
    std::string treeText = "old text";
    std::string caption = "Polozkar";
    bool busy = false;
    bool commandsEnabled = true;
    bool stop = false; // the user's stop, as stopRequested gives it

    void stat(const std::string& text) override {
        record("stat:" + text);
        statuses.push_back(text);
    }
    void showRowCount(std::size_t rows) override { record("rows:" + std::to_string(rows)); }
    void setBusyPointer(bool b) override {
        record(b ? "busy:1" : "busy:0");
        busy = b;
    }
    bool stopRequested() const override { return stop; }
    void setCommandsEnabled(bool enabled) override {
        calls.push_back(enabled ? "commands:1" : "commands:0");
        commandsEnabled = enabled;
    }
    void letPendingMessagesRun() override {
        record("pending");
        if (onPending)
            onPending();
    }
    void commandEnded() override {
        calls.push_back("ended");
        if (onEnded)
            onEnded();
    }
    void setProgress(std::size_t done, std::size_t total) override {
        progress.push_back(std::to_string(done) + "/" + std::to_string(total));
    }
    void setCountedProgress(std::size_t done, std::size_t total, std::size_t count) override {
        progress.push_back(std::to_string(done) + "/" + std::to_string(total) + " " +
                           std::to_string(count));
    }
    void endProgress() override {
        progress.push_back("end");
        calls.push_back("progress:end");
    }
    bool Spusteni_Catie() override {
        record("session");
        return sessionFound;
    }
    void setCaption(const std::string& text) override {
        record("caption:" + text);
        caption = text;
    }
    Answer ask(const std::string& text, Buttons) override {
        record("ask:" + text);
        Answer a = answers.empty() ? Answer::Cancel : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return a;
    }
    std::string inputBox(const std::string& prompt, const std::string& defaultAnswer) override {
        record("input:" + prompt);
        inputDefaults.push_back(defaultAnswer);
        if (inputs.empty())
            return defaultAnswer;
        std::string a = inputs.front();
        inputs.pop_front();
        return a;
    }
    void clearTreeText() override {
        record("clear");
        treeText.clear();
    }
    void zapsat(std::string_view line) override {
        if (onLine)
            onLine(line);
        record("line:" + std::string(line));
        treeText += "\r\n";
        treeText += line;
    }
    void rebuildTree() override {
        record("rebuild");
        if (onRebuild)
            onRebuild();
    }

    long count(std::string_view prefix) const {
        long n = 0;
        for (const std::string& e : calls)
            n += e.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e.rfind("line:", 0) == 0)
                out.push_back(e.substr(5));
        return out;
    }

private:
    void record(std::string event) {
        calls.push_back(event);
        events.push_back(std::move(event));
    }
};

} // namespace polozkar::catia::test
