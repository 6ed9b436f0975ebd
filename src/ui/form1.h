#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace polozkar::catia {
class AutomationBackend;
class WindowTitleSource;
} // namespace polozkar::catia

class QCheckBox;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace polozkar::ui {

class CatiaHost;
class Dialogs;
class ExportTab;
class GridComparison;
class GridTab;
class ImportTab;
class LowerStrip;
class NoticeWindow;
class PartsListModel;
class SettingsStore;
class SheetTab;
class StatusPanels;
class TreeTab;

struct Form1Options {
    QString programDir;                               // files beside the program
    QString settingsFile;                             // empty: the user's settings store
    bool noticeAllowed = true;                        // the batch mode never shows the notice
    bool literalWalk = false;                         // for this run, whatever the setting says
    Dialogs* dialogs = nullptr;                       // required
    catia::AutomationBackend* catia = nullptr;        // required
    catia::WindowTitleSource* windowTitles = nullptr; // required
};

// The main window. It composes the tabs and the lower button strip and keeps what they share:
// the status bar, the setting, the dialogs, the parts list, the session test and the window's
// own state (On Top, collapse, the notice).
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

    // What the CATIA commands see of the window (CatiaHost).
    void stat(const QString& text);
    void showRowCount(std::size_t rows);
    StatusPanels& statusPanels() { return *m_status; }
    void setTreeText(const QString& text);
    void rebuildTree(std::string_view text, bool throwOnError);
    // Off while a command lets window messages run; a close asked for meanwhile is carried out
    // when they are on again.
    void setCommandsEnabled(bool enabled);
    bool Spusteni_Catie();

signals:
    // The window was made topmost or not topmost (also when it already was).
    void topmostApplied(bool on);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showNotice();
    bool noticeOpen() const;
    void setTopmost(bool on);
    void onCheck2Clicked();
    void onCommand18Clicked(); // collapse and restore
    void onTabControlMouse();
    QStringList saveAtShutdown(std::array<bool, 6>& pending); // failures, in the common form
    void listWindows();                                       // Command26
    bool searchWindows();                                     // refills List1

    Form1Options m_options;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<CatiaHost> m_catiaHost;
    std::unique_ptr<StatusPanels> m_status;
    PartsListModel* m_partsList = nullptr;
    QTabWidget* m_SSTab1 = nullptr;
    QPushButton* m_Command18 = nullptr;
    QCheckBox* m_Check2 = nullptr;
    QListWidget* m_List1 = nullptr;
    QPushButton* m_Command26 = nullptr;
    TreeTab* m_treeTab = nullptr;
    GridTab* m_gridTab = nullptr;
    ExportTab* m_exportTab = nullptr;
    ImportTab* m_importTab = nullptr;
    SheetTab* m_sheetTab = nullptr;
    LowerStrip* m_lowerStrip = nullptr;
    GridComparison* m_comparison = nullptr;
    QPointer<NoticeWindow> m_notice;

    bool m_commandRunning = false;
    bool m_closeRequested = false;
    bool m_shutdownDone = false;
    bool m_shutdownSaved = true;
    QString m_shutdownFailure;
};

} // namespace polozkar::ui
