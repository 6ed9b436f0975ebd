#include "ui/session_test.h"

#include "catia/session_test/session_detection.h"
#include "ui/status_panels.h"

namespace polozkar::ui {

namespace {

QString checkStatus() {
    return QString::fromUtf8(catia::sessionCheckStatus.data(),
                             static_cast<qsizetype>(catia::sessionCheckStatus.size()));
}

} // namespace

SessionTest::SessionTest(StatusPanels& status, catia::WindowTitleSource& windowTitles,
                         QObject* parent)
    : QObject(parent), m_status(status), m_windowTitles(windowTitles) {}

bool SessionTest::searchWindows() {
    catia::WindowSearchResult result = catia::windowSearch(m_windowTitles);
    QStringList titles;
    for (const std::string& title : result.listed)
        titles << QString::fromStdString(title);
    emit windowsListed(titles);
    return result.found;
}

bool SessionTest::Spusteni_Catie() {
    m_status.stat(checkStatus());
    return searchWindows();
}

void SessionTest::listWindows() {
    m_status.stat(checkStatus());
    bool found = searchWindows();
    m_status.stat(QString::fromStdString(catia::procesyStatus(found)));
}

} // namespace polozkar::ui
