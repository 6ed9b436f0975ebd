// Commands that talk to CATIA, and the session test.
#include "catia/session_detection.h"
#include "catia/tree_loading.h"
#include "ui/catia_host.h"
#include "ui/exact_text_edit.h"
#include "ui/form1.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

namespace polozkar::ui {

std::vector<std::string> Form1::searchWindows(bool& found) {
    catia::WindowSearchResult result = catia::windowSearch(*m_options.windowTitles);
    m_c.List1->clear();
    for (const std::string& title : result.listed)
        m_c.List1->addItem(QString::fromStdString(title));
    found = result.found;
    return std::move(result.listed);
}

bool Form1::Spusteni_Catie() {
    stat(QStringLiteral("Zjistuju spusteni Catie"));
    bool found = false;
    searchWindows(found);
    if (m_c.Check2->isChecked())
        setTopmost(true);
    return found;
}

void Form1::onProcesy() {
    stat(QStringLiteral("Zjistuju spusteni Catie"));
    bool found = false;
    searchWindows(found);
    stat(QStringLiteral("Spusteni Catie = ") + (found ? "True" : "False"));
}

void Form1::flushTreeTextBuffer() {
    if (!m_treeTextDirty)
        return;
    setTreeText(QString::fromStdString(m_treeTextBuffer));
    m_treeTextDirty = false;
}

void Form1::onNacteniStromu() {
    // While the walk lets window messages run, no other command may touch the same state.
    m_commandRunning = true;
    setCommandsEnabled(false);
    catia::loadProductTree(*m_catiaHost, *m_options.catia);
    flushTreeTextBuffer();
    m_treeTextBuffer.clear();
    m_treeTextBuffer.shrink_to_fit();
    setCommandsEnabled(true);
    m_commandRunning = false;
    if (m_closeRequested)
        close();
}

} // namespace polozkar::ui
