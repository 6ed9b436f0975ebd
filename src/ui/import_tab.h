#pragma once

#include "ui/tab_context.h"

#include <QObject>

class QPushButton;

namespace polozkar::catia {
class AutomationBackend;
}

namespace polozkar::ui {

class CatiaHost;
class ExactTextEdit;

// "Import tabulky": reading a drawing table back into the grid (Command9) and into a
// parameter-like text (Command10, Text3).
class ImportTab : public QObject {
    Q_OBJECT
public:
    ImportTab(QWidget* page, const TabContext& context, CatiaHost& host,
              catia::AutomationBackend& catia);

private:
    void readParameters(); // Command10
    void readTable();      // Command9

    TabContext m_context;
    CatiaHost& m_host;
    catia::AutomationBackend& m_catia;
    QPushButton* m_Command10 = nullptr;
    QPushButton* m_Command9 = nullptr;
    ExactTextEdit* m_Text3 = nullptr;
};

} // namespace polozkar::ui
