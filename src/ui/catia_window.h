#pragma once

#include "catia/sim/session_snapshot.h"
#include "ui/catia_window_state.h"

#include <QStringList>
#include <QWidget>
#include <optional>

class QLabel;
class QListView;
class QListWidget;
class QModelIndex;
class QStringListModel;
class QTabBar;

namespace polozkar::ui {

class SheetCanvas;
class SimWindowSession;

// "Simulovaná CATIA": the simulated session's own window, standing in for CATIA's. It lists the
// open documents (a click activates one), shows the active drawing's sheets as tabs (a click
// activates one) with the active sheet drawn as the batch action "render" draws it (a click on
// a table selects it, beside every table empties the selection), says what the selection holds
// and lists the calls of the last command.
class CatiaWindow : public QWidget {
    Q_OBJECT
public:
    explicit CatiaWindow(SimWindowSession& session, QWidget* parent = nullptr);

    // After every command, also after its error exit: takes the calls it made and shows the
    // session as the command left it. Throws nothing: what went wrong shows in the window.
    // The calls shown are those of the commands since the user's last press or key (one click
    // may run two commands: a reorder, then a new load of the list).
    void followCommand() noexcept;
    // An action of the user that reaches no control as input (a batch line that chooses a menu
    // entry): the next command starts a new list of calls.
    void userActs() { m_newAction = true; }
    // Shows the session as it is now.
    void refresh();
    // Beside `other` on its screen where there is room, else where it overlaps least.
    void placeBeside(const QWidget& other);

    const CatiaWindowState& state() const { return m_state; }
    const QStringList& lastCalls() const { return m_calls; }
    QString selectionText() const;

    QListWidget* documents() const { return m_documents; }
    QTabBar* sheetTabs() const { return m_sheetTabs; }
    SheetCanvas* sheet() const { return m_sheet; }
    QListView* calls() const { return m_callView; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showDocuments();
    void showSheets();
    void onDocumentClicked(const QModelIndex& index);
    void onSheetTabClicked(int index);
    void onTableClicked(int view, int table);

    SimWindowSession& m_session;
    CatiaWindowState m_state;
    std::optional<catia::sim::SessionSnapshot> m_shown; // what the window shows of the session
    QStringList m_calls;
    bool m_newAction = true; // the user pressed since the last command
    QListWidget* m_documents = nullptr;
    QTabBar* m_sheetTabs = nullptr;
    SheetCanvas* m_sheet = nullptr;
    QLabel* m_selection = nullptr;
    QLabel* m_callsCaption = nullptr;
    QStringListModel* m_callModel = nullptr;
    QListView* m_callView = nullptr;
};

} // namespace polozkar::ui
