/*
 * Collects pointers to the main window's controls in one struct, grouped by the part of the window
 * they stand in. It has no code of its own: every pointer starts as null, and whoever creates the
 * controls has to fill them in. The struct deletes nothing, so the controls need another owner.
 */
#pragma once

#include <array>

// Forward declarations are enough for pointers. Code that uses a control has to include the header
// of its class.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTreeView;
class QTreeWidget;

namespace polozkar::ui {

class ExactTextEdit;
class GridView;

// The controls of the main window, under the names the users' scripts know them by.
struct Form1Controls {
    QTabWidget* SSTab1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* panel1 = nullptr;
    QLabel* panel2 = nullptr;
    QPushButton* Command18 = nullptr;
    QCheckBox* Check2 = nullptr;
    ExactTextEdit* Text1 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command26 = nullptr;

    // Lower button strip.
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command5 = nullptr, *Command8 = nullptr;
    QPushButton *Command25 = nullptr, *Command24 = nullptr, *Command29 = nullptr,
                *Command7 = nullptr, *Command6 = nullptr, *Command16 = nullptr,
                *Command31 = nullptr, *Command35 = nullptr;

    // "Načtení stromu".
    QTreeView* TreeView1 = nullptr;
    // The type does not follow from the name: ListView2 is a QTreeView, ListView1 a GridView and
    // ListView3 a QTreeWidget.
    QTreeView* ListView2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

    // "Editace tabulky".
    GridView* ListView1 = nullptr;
    // The three arrays share one index from 0 to 3, one below the number in the name: index 2
    // means Combo3, its caption and Command14. The empty braces set each element to null.
    std::array<QComboBox*, 4> Combo{};   // Combo1..Combo4
    std::array<QLabel*, 4> ComboLabel{}; // captions above them
    std::array<QPushButton*, 4> Apply{}; // Command12..Command15, in combo order
    QPushButton* Command27 = nullptr;
    QPushButton* Command17 = nullptr;

    // "Export tabulky".
    ExactTextEdit* Text2 = nullptr;
    ExactTextEdit* Text4 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command19 = nullptr;
    QPushButton* Command30 = nullptr;

    // "Import tabulky".
    QPushButton* Command10 = nullptr;
    ExactTextEdit* Text3 = nullptr;
    QPushButton* Command9 = nullptr;

    // "Sheet".
    QPushButton* Command21 = nullptr;
    QTreeWidget* ListView3 = nullptr;
    QLineEdit* Text5 = nullptr;
    QPushButton* Command28 = nullptr;
    QPushButton* Command34 = nullptr;
    QPushButton* Command23 = nullptr;
    QPushButton* Command33 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text6 = nullptr;
    QPushButton* Command20 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Command22 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLineEdit* Text7 = nullptr;
    QPushButton* Command32 = nullptr;

    // Popup menus.
    QMenu* m_Tabulka = nullptr;
    QMenu* m_sheets = nullptr;
};

} // namespace polozkar::ui
