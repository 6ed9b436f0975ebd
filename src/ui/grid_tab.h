#pragma once

#include "core/grid_selection.h"
#include "storage/file_result.h"
#include "storage/file_stamp.h"
#include "storage/pick_list_store.h"
#include "ui/print_commands.h"
#include "ui/spreadsheet_export.h"
#include "ui/tab_context.h"
#include "ui/table_files.h"

#include <QObject>
#include <array>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QKeyEvent;
class QMenu;
class QPoint;
class QPushButton;

namespace polozkar::ui {

class GridView;
class TreeModel;

// "Editace tabulky": the parts-list grid (ListView1) with its popup menu m_Tabulka, the four
// combo boxes with their pick lists and apply buttons, and the table-file buttons.
class GridTab : public QObject {
    Q_OBJECT
public:
    GridTab(QWidget* page, const TabContext& context, const TreeModel& tree);

    QMenu* tableMenu() const { return m_Tabulka; }
    GridView* ListView1() const { return m_ListView1; }
    int currentRow() const; // -1: none

    // The pick list of a combo box (0 for Combo1) from and to its file beside the program.
    void Nacist_List(int combo);
    std::optional<FileFailure> Ulozit_List(int combo); // the failure its error exit shows
    TableFiles& files() { return m_files; }

signals:
    // The export entries of the popup menu, which others carry out.
    void sendAsTableChosen();   // m_poslat_jako_tabulku
    void sendIntoTableChosen(); // m_vlozit_do_tabulky
    void sendAsTextChosen();    // m_Poslat_jako_text
    // Entries that reach the tree: on the current row, and the rebuild of the whole list.
    void showInTreeChosen(int row); // m_Ukazat_ve_stromu
    void rebuildChosen();           // m_Aktualizovat

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCombos(QWidget* page);
    void buildMenu();

    std::vector<std::size_t> selectedRows() const;
    void select(const GridSelection& selection);

    void showCurrentRowInCombos(); // a click on the grid
    void applyCombo(int combo);
    bool comboEnter(QObject* watched, QKeyEvent* event);
    void onRowCheckToggled(int row);
    void onLeftReleased(int row);
    void addRow();                     // m_Pridat
    void deleteRow();                  // m_Smazat
    bool runGridKey(QKeyEvent* event); // false: not a key of the grid page
    void deleteSelectedRows();         // Delete
    void editName();                   // F2
    void onStepSwapped(int firstRow, bool rowCountChanged);

    TabContext m_context;
    QWidget* m_page = nullptr;
    TableFiles m_files;
    SpreadsheetExport m_spreadsheet; // m_Sesit
    PrintCommands m_print;           // m_Tisk, m_Export_PDF
    GridView* m_ListView1 = nullptr;
    std::array<QComboBox*, 4> m_Combo{};   // Combo1..Combo4
    std::array<QPushButton*, 4> m_Apply{}; // Command12..Command15, in combo order
    QPushButton* m_Command27 = nullptr;
    QPushButton* m_Command17 = nullptr;
    QMenu* m_Tabulka = nullptr;
    std::array<PickListStore, 4> m_pickLists;
    int m_pressedRow = -1; // where the left button went down: a drag may start there
};

} // namespace polozkar::ui
