#pragma once

#include "ui/form1_controls.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace polozkar::catia {
class AutomationBackend;
class WindowTitleSource;
} // namespace polozkar::catia

class QKeyEvent;

namespace polozkar::ui {

class Dialogs;
class NoticeWindow;
class PartsListModel;
class SettingsStore;
class SummaryModel;
class TreeModel;
class CatiaHost;

struct Form1Options {
    QString programDir;                               // files beside the program
    QString settingsFile;                             // empty: the user's settings store
    bool noticeAllowed = true;                        // the batch mode never shows the notice
    Dialogs* dialogs = nullptr;                       // required
    catia::AutomationBackend* catia = nullptr;        // required
    catia::WindowTitleSource* windowTitles = nullptr; // required
};

// The main window. It holds the state the user works on and wires each control to the
// functions of core/, catia/ and storage/.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(const Form1Options& options, QWidget* parent = nullptr);
    ~Form1() override;

    void startup();
    void shutdown(); // runs once; also run by closing the window

    // Status bar.
    void stat(const QString& text);
    QString statusText() const;
    QString rowCountText() const;
    void showRowCount();
    void showRowCount(std::size_t rows);

    // Tree text, tree and lists.
    QString treeText() const;
    void setTreeText(const QString& text);
    void rebuildTree(std::string_view text, bool throwOnError);
    const TreeModel& treeModel() const { return *m_treeModel; }
    TreeModel& treeModel() { return *m_treeModel; }
    PartsListModel& partsList() { return *m_partsList; }
    const SummaryModel& summary() const { return *m_summary; }
    const std::vector<std::string>& pickList(int combo) const;
    const Form1Controls& controls() const { return m_c; }

    // Grid selection as the user sees it: current row and selected rows (0-based).
    int currentGridRow() const;
    std::vector<std::size_t> selectedGridRows() const;
    void selectGridRows(const std::vector<int>& rows); // first becomes current; empty clears

    // Mouse on the grid by row (-1: the empty area below the rows).
    void gridLeftPress(int row);
    void gridLeftRelease(int row);
    void gridRightPress(const QPoint& globalPos);
    void gridClick();

    // The tab control's mouse notification.
    void tabControlMouse();

    bool collapsed() const;
    int topmostApplications() const { return m_topmostApplications; }
    bool noticeOpen() const;
    bool commandRunning() const { return m_commandRunning; }
    // Off while a command lets window messages run; a close asked for meanwhile is carried out
    // when they are on again.
    void setCommandsEnabled(bool enabled);

    // Operations with Czech names.
    bool Spusteni_Catie();
    void Ulozit_List(int combo);
    void Nacist_List(int combo);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildLowerStrip();
    void buildTreeTab(QWidget* page);
    void buildGridTab(QWidget* page);
    void buildExportTab(QWidget* page);
    void buildImportTab(QWidget* page);
    void buildSheetTab(QWidget* page);
    void buildMenus();
    void wireControls();
    int tw(int twips) const;

    void centreOnScreen();
    void showNotice();
    void setTopmost(bool on);
    void onCheck2Clicked();
    void onCommand18Clicked();

    // Tree and parts list.
    void onGenerator();
    void onTestRovnani();
    void onNaplnList();
    void onNaplneniTree();
    void onNacteniStromu();
    void onProcesy();
    bool searchWindows(); // refills List1

    // Grid editing.
    void applyCombo(int combo);
    bool comboEnter(QObject* watched, QKeyEvent* event);
    void onRowCheckToggled(int row);
    void onPridat();
    void onSmazat();

    // Files.
    void saveTable();
    void openTable();
    void quickSave();
    void quickLoad();

    Form1Options m_options;
    Form1Controls m_c;
    TreeModel* m_treeModel = nullptr;
    PartsListModel* m_partsList = nullptr;
    SummaryModel* m_summary = nullptr;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<CatiaHost> m_catiaHost;
    QPointer<NoticeWindow> m_notice;
    std::array<std::vector<std::string>, 4> m_pickLists;

    int m_pressedRow = -1; // grid drag state
    QString m_cmdFileName; // file dialog CMD: last chosen path
    bool m_cmdCancelError = false;
    bool m_lastListPartlyRead = false; // list.txt may hold rows the grid lacks
    int m_sortColumn = 0;
    bool m_sortAscending = true;
    int m_topmostApplications = 0;
    bool m_commandRunning = false;
    bool m_closeRequested = false;
    bool m_shutdownDone = false;
};

} // namespace polozkar::ui
