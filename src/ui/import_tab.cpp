#include "ui/import_tab.h"

#include "catia/commands/table_read_back.h"
#include "ui/catia_host.h"
#include "ui/exact_text_edit.h"
#include "ui/parts_list_model.h"
#include "ui/twips.h"

#include <QPushButton>

namespace polozkar::ui {

ImportTab::ImportTab(QWidget* page, const TabContext& context, CatiaHost& host,
                     catia::AutomationBackend& catia)
    : QObject(page), m_context(context), m_host(host), m_catia(catia) {
    m_Command10 =
        place(new QPushButton(QStringLiteral("Parametry"), page), "Command10", 120, 60, 1575, 495);
    m_Command9 =
        place(new QPushButton(QStringLiteral("Tabulka"), page), "Command9", 1815, 60, 1575, 495);
    m_Text3 = place(new ExactTextEdit(page), "Text3", 120, 660, 9255, 4875);
    m_Text3->setTabChangesFocus(true); // only shown: Tab goes on to the next control
    connect(m_Command10, &QPushButton::clicked, this, &ImportTab::readParameters);
    connect(m_Command9, &QPushButton::clicked, this, &ImportTab::readTable);
}

void ImportTab::readParameters() {
    std::string text3 = m_Text3->exactText().toStdString();
    catia::readTableParameters(m_host, m_catia, m_context.decimalSeparator, text3);
    m_Text3->setExactText(QString::fromStdString(text3));
}

void ImportTab::readTable() {
    std::string text3 = m_Text3->exactText().toStdString();
    PartsList grid = m_context.partsList.rows();
    catia::readTableIntoGrid(m_host, m_catia, m_context.decimalSeparator, text3, grid);
    m_Text3->setExactText(QString::fromStdString(text3));
    if (grid != m_context.partsList.rows())
        m_context.partsList.replaceRows(std::move(grid));
}

} // namespace polozkar::ui
