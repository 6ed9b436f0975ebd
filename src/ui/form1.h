#pragma once

#include "ui/window_on_top.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace polozkar::catia {
class AutomationBackend;
class WindowTitleSource;
} // namespace polozkar::catia

class QCheckBox;
class QListWidget;
class QPushButton;
class QShortcut;
class QTabWidget;

namespace polozkar::ui {

class CatiaHost;
class CommandRunner;
class Dialogs;
class ExportTab;
class FocusInSight;
class GridComparison;
class GridTab;
class ImportTab;
class LowerStrip;
class NoticeWindow;
class PartsListModel;
class SessionTest;
class SettingsStore;
class SheetTab;
class StatusPanels;
class TreeTab;
class TreeTextBuffer;
class UserNotices;
class WhereUsed;
struct ShutdownSaves;
class WindowGrowth;

struct Form1Options {
    QString programDir;                               // files beside the program
    QString settingsFile;                             // empty: the user's settings store
    std::string decimalSeparator = ".";               // the regional one, read at start-up
    bool noticeAllowed = true;                        // the batch mode never shows the notice
    bool literalWalk = false;                         // for this run, whatever the setting says
    bool literalCalls = false;                        // likewise
    bool rememberPlace = true;                        // the window's place kept in the settings
    Dialogs* dialogs = nullptr;                       // required
    catia::AutomationBackend* catia = nullptr;        // required
    catia::WindowTitleSource* windowTitles = nullptr; // required
    std::function<void()> catiaCommandEnded;          // after every CATIA command; optional
    std::function<void(QWidget&)> reassertOnTop = ui::reassertOnTop; // the platform's
};

// The main window. It composes the tabs and the lower button strip and keeps what they share:
// the status bar, the setting, the dialogs, the parts list, the session test and the window's
// own state (On Top, collapse, growth, the notice).
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(const Form1Options& options, QWidget* parent = nullptr);
    ~Form1() override;

    void startup();
    // Runs once; also run by closing the window. A save that fails is named in a question
    // (try again, save the list elsewhere, close without saving); false when the user closed
    // without saving what failed, which shutdownFailure() then names.
    bool shutdown();
    QString shutdownFailure() const { return m_shutdownFailure; }
    // A table file named on the command line, opened as "Otevreni tabulky" opens the chosen one.
    void openTableFile(const QString& file);
    // A second start of the program: the window comes to the front and opens its table file
    // (if any) once no command or question is under way. False once the window is closing.
    bool takeSecondStart(const QString& tableFile);

    // The window's parts the commands use, reached here by the tests: the status bar, the host
    // the CATIA commands run on and the walk's tree text before Text1 takes it.
    StatusPanels& statusPanels() { return *m_status; }
    CatiaHost& catiaHost() { return *m_catiaHost; }
    TreeTextBuffer& treeTextBuffer() { return *m_treeText; }

    // Off while a CATIA command runs, with "Přerušit" shown instead; a close the user confirmed
    // meanwhile is carried out when they are on again.
    void setCommandsEnabled(bool enabled);
    // Topmost again if On Top is checked: after the session test looked at other windows.
    void refreshOnTop();

signals:
    // A CATIA command started (true) or ended on the runner's thread.
    void catiaCommandRunning(bool running);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showNotice();
    void keepNoticeInFront();
    void releaseUserNotices();
    bool noticeOpen() const;
    void setTopmost(bool on);
    void onCheck2Clicked();
    void onCommand18Clicked(); // collapse and restore
    void setCommand18Tip();
    void onTabControlMouse();
    void showWholeStatus();                    // panel 1 in a box the text can be copied from
    void saveAtShutdown(ShutdownSaves& saves); // the saves still pending
    void openHandedFiles();
    bool restorePlace(); // false when nothing is remembered
    void rememberPlace();

    Form1Options m_options;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<StatusPanels> m_status;
    std::unique_ptr<UserNotices> m_userNotices;
    std::unique_ptr<TreeTextBuffer> m_treeText;
    std::unique_ptr<CommandRunner> m_runner;
    std::unique_ptr<CatiaHost> m_catiaHost;
    SessionTest* m_sessionTest = nullptr;
    PartsListModel* m_partsList = nullptr;
    QTabWidget* m_SSTab1 = nullptr;
    QPushButton* m_Command18 = nullptr;
    QCheckBox* m_Check2 = nullptr;
    QListWidget* m_List1 = nullptr;
    QPushButton* m_Command26 = nullptr;
    QShortcut* m_stopKey = nullptr; // Esc while a CATIA command runs
    TreeTab* m_treeTab = nullptr;
    GridTab* m_gridTab = nullptr;
    ExportTab* m_exportTab = nullptr;
    ImportTab* m_importTab = nullptr;
    SheetTab* m_sheetTab = nullptr;
    LowerStrip* m_lowerStrip = nullptr;
    GridComparison* m_comparison = nullptr;
    WhereUsed* m_whereUsed = nullptr;
    QPointer<NoticeWindow> m_notice;
    std::unique_ptr<WindowGrowth> m_growth;
    FocusInSight* m_focusInSight = nullptr;
    int m_expandedHeight = 0; // while collapsed: the height "max" gives back
    bool m_expandedMaximized = false;
    bool m_startMaximized = false;

    bool m_commandRunning = false;
    bool m_closeRequested = false;
    QStringList m_handedFiles; // from second starts, not yet opened
    bool m_shutdownDone = false;
    bool m_shutdownSaved = true;
    QString m_shutdownFailure;
};

} // namespace polozkar::ui
