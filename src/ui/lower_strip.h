#pragma once

#include "ui/tab_context.h"

#include <QObject>
#include <cstddef>
#include <optional>

class QPushButton;

namespace polozkar::catia {
class AutomationBackend;
}

namespace polozkar::ui {

class CatiaHost;
class ExportTab;
class GridTab;
class TreeTab;

// The lower button strip under the status bar: the user does not see it, other controls run
// its buttons (the popup menu of the grid runs Command7, Command6 and Command16; the sheet
// buttons run the commands of the "Sheet" tab).
class LowerStrip : public QObject {
    Q_OBJECT
public:
    LowerStrip(const TabContext& context, TreeTab& tree, GridTab& grid, ExportTab& exportTab,
               CatiaHost& host, catia::AutomationBackend& catia);

    QPushButton* Command6() const { return m_Command6; }
    QPushButton* Command7() const { return m_Command7; }
    QPushButton* Command16() const { return m_Command16; }
    QPushButton* Command24() const { return m_Command24; }
    QPushButton* Command25() const { return m_Command25; }
    QPushButton* Command29() const { return m_Command29; }
    QPushButton* Command31() const { return m_Command31; }
    QPushButton* Command35() const { return m_Command35; }

private:
    void generateRows(); // Command1
    void testSort();     // Command2
    // The commands on the current grid row, and the trial text.
    void createOneRowTable(); // Command7
    void exportRowAsTexts();  // Command6
    void fillOneRowTable();   // Command16
    void addTrialText();      // Command8
    std::optional<std::size_t> currentRow() const;

    TabContext m_context;
    TreeTab& m_tree;
    GridTab& m_grid;
    ExportTab& m_export;
    CatiaHost& m_host;
    catia::AutomationBackend& m_catia;
    QPushButton* m_Command6 = nullptr;
    QPushButton* m_Command7 = nullptr;
    QPushButton* m_Command16 = nullptr;
    QPushButton* m_Command24 = nullptr;
    QPushButton* m_Command25 = nullptr;
    QPushButton* m_Command29 = nullptr;
    QPushButton* m_Command31 = nullptr;
    QPushButton* m_Command35 = nullptr;
};

} // namespace polozkar::ui
