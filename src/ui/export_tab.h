#pragma once

#include <QObject>

class QPushButton;

namespace polozkar::ui {

class ExactTextEdit;

// "Export tabulky": the table parameter text (Text2), its default (Text4) and the commands
// that write the parts list into a drawing table.
class ExportTab : public QObject {
    Q_OBJECT
public:
    explicit ExportTab(QWidget* page);

    // Text2, kept in the setting "export" between runs.
    QString parameterText() const;
    void setParameterText(const QString& text);

private:
    ExactTextEdit* m_Text2 = nullptr;
    ExactTextEdit* m_Text4 = nullptr;
    QPushButton* m_Command11 = nullptr;
    QPushButton* m_Command19 = nullptr;
    QPushButton* m_Command30 = nullptr;
};

} // namespace polozkar::ui
