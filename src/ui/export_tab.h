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

// "Export tabulky": the table parameter text (Text2), its default (Text4) and the commands
// that write the parts list into a drawing table.
class ExportTab : public QObject {
    Q_OBJECT
public:
    ExportTab(QWidget* page, const TabContext& context, CatiaHost& host,
              catia::AutomationBackend& catia);

    // Text2, kept in the setting "export" between runs.
    QString parameterText() const;
    void setParameterText(const QString& text);

private:
    void createPartsTable(); // Command11
    void fillPartsTable();   // Command30

    TabContext m_context;
    CatiaHost& m_host;
    catia::AutomationBackend& m_catia;
    ExactTextEdit* m_Text2 = nullptr;
    ExactTextEdit* m_Text4 = nullptr;
    QPushButton* m_Command11 = nullptr;
    QPushButton* m_Command19 = nullptr;
    QPushButton* m_Command30 = nullptr;
};

} // namespace polozkar::ui
