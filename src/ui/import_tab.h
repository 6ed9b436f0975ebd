#pragma once

#include <QObject>

class QPushButton;

namespace polozkar::ui {

class ExactTextEdit;

// "Import tabulky": reading a drawing table back into the grid (Command9) and into a
// parameter-like text (Command10, Text3).
class ImportTab : public QObject {
    Q_OBJECT
public:
    explicit ImportTab(QWidget* page);

private:
    QPushButton* m_Command10 = nullptr;
    QPushButton* m_Command9 = nullptr;
    ExactTextEdit* m_Text3 = nullptr;
};

} // namespace polozkar::ui
