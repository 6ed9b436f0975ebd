#pragma once

#include "catia/commands/tree_text_sink.h"

#include <string>
#include <string_view>

namespace polozkar::ui {

class TreeTab;

// The tree text as the walk writes it, on the command runner's thread. It is kept here while
// the command runs, so that Text1 is set once, on the window's thread: when the tree is built
// from it, or when the command ends.
class TreeTextBuffer final : public catia::TreeTextSink {
public:
    // Where the text goes: the tree tab, which walks with this buffer.
    void showIn(TreeTab& tab) { m_tab = &tab; }

    void clearTreeText() override;
    void zapsat(std::string_view line) override;
    void rebuildTree() override;

    // At the end of a command, also after its error exit: Text1 shows what was written, and
    // the buffer lets it go.
    void handOver();
    // At the end of a stopped command: Text1 keeps what it showed.
    void discard();

private:
    void showTreeText();

    TreeTab* m_tab = nullptr;
    std::string m_treeText;       // the tree text while a command writes it
    bool m_treeTextDirty = false; // Text1 must show m_treeText
};

} // namespace polozkar::ui
