#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace polozkar {

// The file dialog of the table files: the name it proposes and what a cancel means. One dialog
// serves both the save and the open, so what one leaves the other sees.
class TableFileDialog {
public:
    // Before the save dialog: the last path chosen, else the tree's root name with ".tab" (no
    // rootName: no tree, no proposal; an empty root name still gives ".tab"). The proposal is
    // kept for the next time.
    const std::string& proposeForSave(std::optional<std::string_view> rootName);
    // Before the open dialog: it proposes nothing.
    void beginOpen() { m_fileName.clear(); }
    // The user chose a file.
    void chosen(std::string path) { m_fileName = std::move(path); }
    // A cancel is an error once a save dialog has been shown in this run.
    bool cancelIsError() const { return m_saveShown; }

private:
    std::string m_fileName;
    bool m_saveShown = false;
};

} // namespace polozkar
