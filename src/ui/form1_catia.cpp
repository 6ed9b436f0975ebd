// The session test.
#include "catia/session_test/session_detection.h"
#include "ui/form1.h"

#include <QCheckBox>
#include <QListWidget>

namespace polozkar::ui {

bool Form1::searchWindows() {
    catia::WindowSearchResult result = catia::windowSearch(*m_options.windowTitles);
    m_List1->clear();
    for (const std::string& title : result.listed)
        m_List1->addItem(QString::fromStdString(title));
    return result.found;
}

bool Form1::Spusteni_Catie() {
    stat(QString::fromUtf8(catia::sessionCheckStatus.data(), catia::sessionCheckStatus.size()));
    bool found = searchWindows();
    if (m_Check2->isChecked())
        setTopmost(true);
    return found;
}

void Form1::listWindows() {
    stat(QString::fromUtf8(catia::sessionCheckStatus.data(), catia::sessionCheckStatus.size()));
    bool found = searchWindows();
    stat(QString::fromStdString(catia::procesyStatus(found)));
}

} // namespace polozkar::ui
