#include "ui/tree_text_buffer.h"

#include "core/tree_text.h"
#include "ui/tree_tab.h"
#include "ui/window_thread_call.h"

namespace polozkar::ui {

void TreeTextBuffer::clearTreeText() {
    m_treeText.clear();
    m_treeTextDirty = true;
}

void TreeTextBuffer::zapsat(std::string_view line) {
    polozkar::zapsat(m_treeText, line);
    m_treeTextDirty = true;
}

void TreeTextBuffer::rebuildTree() {
    // The walk's text goes to Text1 first, so that the tree is built from what Text1 shows.
    callOnThreadOf(*m_tab, [this] {
        showTreeText();
        if (!m_treeText.empty())
            m_tab->rebuildTree(m_treeText, true);
    });
}

void TreeTextBuffer::handOver() {
    // The command's text is let go also when Text1 cannot take it (out of memory): Text1 then
    // keeps what it showed, and the error exit tells why.
    struct Release {
        TreeTextBuffer& buffer;
        ~Release() { buffer.discard(); }
    } release{*this};
    showTreeText();
}

void TreeTextBuffer::discard() {
    m_treeText.clear();
    m_treeText.shrink_to_fit();
    m_treeTextDirty = false;
}

void TreeTextBuffer::showTreeText() {
    if (!m_treeTextDirty)
        return;
    m_tab->setTreeText(QString::fromStdString(m_treeText));
    m_treeTextDirty = false;
}

} // namespace polozkar::ui
