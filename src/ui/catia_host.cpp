#include "ui/catia_host.h"

#include "ui/form1.h"

#include <QApplication>

namespace polozkar::ui {

void CatiaHost::stat(const std::string& text) {
    m_form.stat(QString::fromStdString(text));
}

void CatiaHost::setBusyPointer(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void CatiaHost::letPendingMessagesRun() {
    QApplication::processEvents();
}

bool CatiaHost::spusteniCatie() {
    return m_form.Spusteni_Catie();
}

void CatiaHost::clearTreeText() {
    m_form.m_treeTextBuffer.clear();
    m_form.m_treeTextDirty = true;
}

void CatiaHost::zapsat(std::string_view line) {
    m_form.zapsat(line);
}

void CatiaHost::rebuildTree() {
    // The walk's text goes to Text1 first, so that the tree is built from what Text1 shows.
    m_form.flushTreeTextBuffer();
    if (m_form.m_treeTextBuffer.empty())
        return;
    m_form.rebuildTree(m_form.m_treeTextBuffer, true);
}

} // namespace polozkar::ui
