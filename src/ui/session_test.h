#pragma once

#include <QObject>
#include <QStringList>

namespace polozkar::catia {
class WindowTitleSource;
}

namespace polozkar::ui {

class StatusPanels;

// The session test: looks for a window of a running CATIA session among the desktop's windows,
// with its status text, and lists the titles it read (List1 shows them).
class SessionTest : public QObject {
    Q_OBJECT
public:
    SessionTest(StatusPanels& status, catia::WindowTitleSource& windowTitles, QObject* parent);

    // "Spusteni_Catie": whether a session runs; the status text says the test ran.
    bool Spusteni_Catie();
    // "procesy" (Command26): the same search, its outcome as the status text.
    void listWindows();

signals:
    // Each search gives the titles it read, in order.
    void windowsListed(const QStringList& titles);

private:
    bool searchWindows();

    StatusPanels& m_status;
    catia::WindowTitleSource& m_windowTitles;
};

} // namespace polozkar::ui
