#include "ui/sheet_tab.h"

#include "ui/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace polozkar::ui {

SheetTab::SheetTab(QWidget* page, QWidget& window) : QObject(page) {
    m_Command21 = place(new QPushButton(QString::fromUtf8("Načíst Sheets z catie"), page),
                        "Command21", 120, 60, 2535, 375);
    m_Command23 = place(new QPushButton(QString::fromUtf8("Přejmenuj Sheet v Catii"), page),
                        "Command23", 2775, 60, 2535, 375);
    m_Command34 = place(new QPushButton(QString::fromUtf8("Přesun Sheetu v Catii"), page),
                        "Command34", 5430, 60, 2535, 375);
    m_Command33 =
        place(new QPushButton(QStringLiteral("Schazi"), page), "Command33", 8085, 60, 1290, 375);

    m_ListView3 = place(new QTreeWidget(page), "ListView3", 120, 540, 9255, 3495);
    m_ListView3->setColumnCount(3);
    m_ListView3->setHeaderLabels(
        {QStringLiteral("Catia"), QString::fromUtf8("Přejmenovaní"), QString()});
    m_ListView3->setRootIsDecorated(false);
    m_ListView3->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_ListView3->header()->resizeSection(0, twips(4410, page));
    m_ListView3->header()->resizeSection(1, twips(4410, page));
    m_ListView3->header()->resizeSection(2, twips(2, page));

    m_Text5 = place(new QLineEdit(page), "Text5", 120, 4095, 4410, 330);
    m_Command28 = place(new QPushButton(page), "Command28", 4530, 4095, 255, 330);
    buildFrames(page);

    m_sheets = new QMenu(QStringLiteral("Sheets"), &window);
    m_sheets->setObjectName("m_sheets");
    m_sheets->addAction(QStringLiteral("Pridat"))->setObjectName("m_Sheet_pridej");
    m_sheets->addAction(QStringLiteral("Smazat"))->setObjectName("m_Sheet_smaz");
}

void SheetTab::buildFrames(QWidget* page) {
    m_Frame1 = place(new QGroupBox(QString::fromUtf8("Číslovat Sheet od"), page), "Frame1", 120,
                     4500, 2895, 1035);
    m_Text6 = place(new QLineEdit(QStringLiteral("1"), m_Frame1), "Text6", 120, 420, 1215, 330);
    m_Command20 = place(new QPushButton(QString::fromUtf8("Udělej"), m_Frame1), "Command20", 1455,
                        390, 1215, 375);

    m_Frame2 = place(new QGroupBox(QString::fromUtf8("Jména z tabulky"), page), "Frame2", 3135,
                     4500, 3135, 1035);
    m_Check1 = place(new QCheckBox(QString::fromUtf8("První je sestava "), m_Frame2), "Check1", 120,
                     420, 1695, 330);
    m_Command22 = place(new QPushButton(QString::fromUtf8("Udělej"), m_Frame2), "Command22", 1815,
                        390, 1215, 375);

    m_Frame3 = place(new QGroupBox(QStringLiteral("Pridat Sheety"), page), "Frame3", 6390, 4500,
                     2985, 1035);
    m_Text7 = place(new QLineEdit(QStringLiteral("1"), m_Frame3), "Text7", 120, 420, 1215, 330);
    m_Command32 = place(new QPushButton(QString::fromUtf8("Udělej"), m_Frame3), "Command32", 1455,
                        390, 1215, 375);
}

} // namespace polozkar::ui
