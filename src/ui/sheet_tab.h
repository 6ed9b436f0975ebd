#pragma once

#include <QObject>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace polozkar::ui {

// "Sheet": the sheet list of the active drawing (ListView3) with its popup menu m_sheets, and
// the commands that name, number, create and reorder the sheets.
class SheetTab : public QObject {
    Q_OBJECT
public:
    // The popup menu belongs to window.
    SheetTab(QWidget* page, QWidget& window);

private:
    void buildFrames(QWidget* page);

    QPushButton* m_Command21 = nullptr;
    QPushButton* m_Command23 = nullptr;
    QPushButton* m_Command34 = nullptr;
    QPushButton* m_Command33 = nullptr;
    QTreeWidget* m_ListView3 = nullptr;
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
