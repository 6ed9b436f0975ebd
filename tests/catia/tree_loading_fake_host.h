#pragma once

#include "catia/tree_loading_host.h"
#include "core/error.h"

#include <functional>
#include <string>
#include <vector>

namespace polozkar::catia::test {

// Records every call a command makes on its host, in order, as short texts:
// "session", "busy:1", "pending", "stat:...", "clear", "line:...", "rebuild".
class FakeHost : public TreeLoadingHost {
public:
    bool sessionFound = true;
    std::function<void()> onRebuild;              // may throw, as a tree build error does
    std::function<void(std::string_view)> onLine; // may throw
    std::vector<std::string> events;
    std::vector<std::string> statuses;
    std::string treeText = "old text";
    bool busy = false;

    void stat(const std::string& text) override {
        events.push_back("stat:" + text);
        statuses.push_back(text);
    }
    void setBusyPointer(bool b) override {
        events.push_back(b ? "busy:1" : "busy:0");
        busy = b;
    }
    void letPendingMessagesRun() override { events.push_back("pending"); }
    bool spusteniCatie() override {
        events.push_back("session");
        return sessionFound;
    }
    void clearTreeText() override {
        events.push_back("clear");
        treeText.clear();
    }
    void zapsat(std::string_view line) override {
        if (onLine)
            onLine(line);
        events.push_back("line:" + std::string(line));
        treeText += "\r\n";
        treeText += line;
    }
    void rebuildTree() override {
        events.push_back("rebuild");
        if (onRebuild)
            onRebuild();
    }

    long count(std::string_view prefix) const {
        long n = 0;
        for (const std::string& e : events)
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
};

} // namespace polozkar::catia::test
