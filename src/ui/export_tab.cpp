#include "ui/export_tab.h"

#include "catia/commands/table_create.h"
#include "catia/commands/table_fill.h"
#include "core/parameter_text.h"
#include "ui/catia_host.h"
#include "ui/exact_text_edit.h"
#include "ui/parts_list_model.h"
#include "ui/twips.h"

#include <QPushButton>

namespace polozkar::ui {

ExportTab::ExportTab(QWidget* page, const TabContext& context, CatiaHost& host,
                     catia::AutomationBackend& catia)
    : QObject(page), m_context(context), m_host(host), m_catia(catia) {
    const QString defaults = QString::fromStdString(defaultParameterText());
    m_Text2 = place(new ExactTextEdit(page), "Text2", 120, 60, 5500, 4800);
    m_Text2->setExactText(defaults);
    m_Command11 = place(new QPushButton(QString::fromUtf8("Vytvorení"), page), "Command11", 120,
                        5040, 1815, 495);
    m_Command30 = place(new QPushButton(QString::fromUtf8("Exportovat do tabulky"), page),
                        "Command30", 2055, 5040, 2295, 495);
    m_Text4 = place(new ExactTextEdit(page), "Text4", 5760, 60, 3615, 4800);
    m_Text4->setExactText(defaults);
    m_Text4->setReadOnly(true);
    m_Command19 =
        place(new QPushButton(QStringLiteral("Reset"), page), "Command19", 5760, 5040, 1335, 495);
    connect(m_Command19, &QPushButton::clicked, this,
            [this] { m_Text2->setExactText(m_Text4->exactText()); });
    connect(m_Command11, &QPushButton::clicked, this, &ExportTab::createPartsTable);
    connect(m_Command30, &QPushButton::clicked, this, &ExportTab::fillPartsTable);
}

// The commands work on a copy of the grid: window messages may run while they do.
void ExportTab::createPartsTable() {
    const PartsList grid = m_context.partsList.rows();
    catia::createPartsTable(m_host, m_catia, parameterText().toStdString(), grid);
}

void ExportTab::fillPartsTable() {
    const PartsList grid = m_context.partsList.rows();
    catia::fillPartsTable(m_host, m_catia, grid);
}

QString ExportTab::parameterText() const {
    return m_Text2->exactText();
}

void ExportTab::setParameterText(const QString& text) {
    m_Text2->setExactText(text);
}

} // namespace polozkar::ui
