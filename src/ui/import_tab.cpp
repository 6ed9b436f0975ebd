#include "ui/import_tab.h"

#include "ui/exact_text_edit.h"
#include "ui/twips.h"

#include <QPushButton>

namespace polozkar::ui {

ImportTab::ImportTab(QWidget* page) : QObject(page) {
    m_Command10 =
        place(new QPushButton(QStringLiteral("Parametry"), page), "Command10", 120, 60, 1575, 495);
    m_Command9 =
        place(new QPushButton(QStringLiteral("Tabulka"), page), "Command9", 1815, 60, 1575, 495);
    m_Text3 = place(new ExactTextEdit(page), "Text3", 120, 660, 9255, 4875);
}

} // namespace polozkar::ui
