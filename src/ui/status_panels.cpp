#include "ui/status_panels.h"

#include "ui/twips.h"

#include <QLabel>
#include <QStatusBar>

namespace polozkar::ui {

StatusPanels::StatusPanels(QWidget* window) {
    m_bar = place(new QStatusBar(window), "StatusBar1", 0, 6375, 9495, 375);
    m_bar->setSizeGripEnabled(false);
    m_bar->setAutoFillBackground(true);
    m_panel1 = new QLabel(m_bar);
    m_panel1->setObjectName("StatusBar1_panel1");
    m_panel2 = new QLabel(m_bar);
    m_panel2->setObjectName("StatusBar1_panel2");
    m_panel2->setMinimumWidth(twips(1500, m_bar));
    m_bar->addWidget(m_panel1, 1);
    m_bar->addPermanentWidget(m_panel2);
}

void StatusPanels::stat(const QString& text) {
    m_panel1->setText(text);
}

void StatusPanels::showRowCount(std::size_t rows) {
    m_panel2->setText(QStringLiteral("Pozic: ") + QString::number(rows));
}

void StatusPanels::setRowCountText(const QString& text) {
    m_panel2->setText(text);
}

} // namespace polozkar::ui
