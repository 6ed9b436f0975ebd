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

bool Form1::searchWindows() {
    catia::WindowSearchResult result = catia::windowSearch(*m_options.windowTitles);
    m_c.List1->clear();
    for (const std::string& title : result.listed)
        m_c.List1->addItem(QString::fromStdString(title));
    return result.found;
}

bool Form1::Spusteni_Catie() {
    stat(QString::fromUtf8(catia::sessionCheckStatus.data(), catia::sessionCheckStatus.size()));
    bool found = searchWindows();
    if (m_c.Check2->isChecked())
        setTopmost(true);
    return found;
}

void Form1::onProcesy() {
    stat(QString::fromUtf8(catia::sessionCheckStatus.data(), catia::sessionCheckStatus.size()));
    bool found = searchWindows();
    stat(QString::fromStdString(catia::procesyStatus(found)));
}

void Form1::onNacteniStromu() {
    catia::loadProductTree(*m_catiaHost, *m_options.catia);
}

} // namespace polozkar::ui
