#pragma once

#include "core/sheet_list.h"
#include "ui/tab_context.h"

#include <QObject>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPoint;
class QPushButton;

namespace polozkar::catia {
class AutomationBackend;
}

namespace polozkar::ui {

class CatiaHost;
class GridView;
class LowerStrip;
class SheetListModel;

// "Sheet": the sheet list of the active drawing (ListView3) with its popup menu m_sheets, and
// the commands that name, number, create and reorder the sheets, the lower strip's among them.
class SheetTab : public QObject {
    Q_OBJECT
public:
    SheetTab(QWidget* page, const TabContext& context, CatiaHost& host,
             catia::AutomationBackend& catia);

    // The sheet buttons of the lower strip (Command24, 25, 29, 31, 35) run here.
    void connectLowerStrip(const LowerStrip& strip);

    const SheetListModel& sheets() const { return *m_model; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrames(QWidget* page);

    void readSelection();
    void showSelection();
    // A command that may change the list: it works on a copy, shown once it has ended.
    void runOnList(const std::function<void(SheetList&)>& command);

    void onPressed(int row);
    void onLeftReleased(int row);
    void onCheckToggled(int row);
    void applyNewName(); // Enter in Text5, Command28
    void addRow();       // m_Sheet_pridej
    void deleteRow();    // m_Sheet_smaz
    void numberRows();   // Command20
    void nameRows();     // Command22
    void countMissing(); // Command33
    void addNewRows();   // Command32

    TabContext m_context;
    CatiaHost& m_host;
    catia::AutomationBackend& m_catia;
    SheetListModel* m_model = nullptr;
    QPushButton* m_Command21 = nullptr;
    QPushButton* m_Command23 = nullptr;
    QPushButton* m_Command34 = nullptr;
    QPushButton* m_Command33 = nullptr;
    GridView* m_ListView3 = nullptr;
    QLineEdit* m_Text5 = nullptr;
    QPushButton* m_Command28 = nullptr;
    QGroupBox* m_Frame1 = nullptr;
    QLineEdit* m_Text6 = nullptr;
    QPushButton* m_Command20 = nullptr;
    QGroupBox* m_Frame2 = nullptr;
    QCheckBox* m_Check1 = nullptr;
    QPushButton* m_Command22 = nullptr;
    QGroupBox* m_Frame3 = nullptr;
    QLineEdit* m_Text7 = nullptr;
    QPushButton* m_Command32 = nullptr;
    QMenu* m_sheets = nullptr;
};

} // namespace polozkar::ui
